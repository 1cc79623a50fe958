# soffice needs far longer than the other tests to start and convert.
set_tests_properties(LibreOffice.ConvertsTheSecondPageOfAReportWithItsHeader PROPERTIES TIMEOUT 600)
