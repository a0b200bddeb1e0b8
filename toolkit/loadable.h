#pragma once

#include <memory>

// Something the program names for the whole run that exists only while loaded,
// as its windows and picture stores do: any use loads it, and unloading what
// is not loaded does nothing.
template <typename T>
class Loadable
{
public:
    T& get()
    {
        if (!object_)
            object_ = std::make_unique<T>();
        return *object_;
    }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }

    void load() { get(); }
    void unload() { object_.reset(); }
    bool loaded() const { return object_ != nullptr; }

private:
    std::unique_ptr<T> object_;
};
