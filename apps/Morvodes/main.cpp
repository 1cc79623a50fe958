// The main design program: rectangular base plates with freely placed anchor bolts.
#include "startup.h"

int main(int argc, char** argv) { return morvo::runMorvodes(argc, argv); }
