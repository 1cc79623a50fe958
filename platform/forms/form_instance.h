#pragma once

#include <functional>
#include <memory>

namespace morvo {

// The one instance of a form. Using it loads the form; after the form unloads, the next use
// makes a new instance, so a form loaded anew starts from its designed state.
template <typename F>
class FormInstance {
public:
    using Factory = std::function<std::unique_ptr<F>()>;

    explicit FormInstance(Factory make) : make_(std::move(make)) {}

    F& get()
    {
        if (!form_ || form_->unloaded()) form_ = make_();
        form_->Load();
        return *form_;
    }

private:
    Factory make_;
    std::unique_ptr<F> form_;
};

}  // namespace morvo
