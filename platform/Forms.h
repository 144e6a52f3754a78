#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <typeindex>

#include "platform/Env.h"
#include "platform/Form.h"

// Loads, shows, hides and unloads the game's windows, one instance per window class.
class Forms {
  public:
    Forms() = default;
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;
    ~Forms();

    void setEnv(Env* env) { env_ = env; }

    // The loaded window, created with its Form_Load run first when it is not loaded. Gives
    // nullptr when the window was unloaded again during its own Form_Load.
    template <class T>
    T* load() {
        if (T* w = loaded<T>()) return w;
        T* w = new T(*env_);
        windows_[typeid(T)] = w;
        w->Form_Load();
        return loaded<T>() == w ? w : nullptr;
    }

    // Loads, then shows the window if it is still loaded. Gives the window, or nullptr when it
    // was unloaded during its load (as the playfield is when its redraw opens the winner).
    template <class T>
    T* show() {
        T* w = load<T>();
        if (w) w->present();
        return w;
    }

    // Hides the window and keeps it loaded. Input still queued for it does nothing.
    template <class T>
    void hide() {
        if (T* w = loaded<T>()) {
            w->refuseInput();
            w->hide();
        }
    }

    // Hides the window and forgets it at once; it is deleted when control returns to the event
    // loop, so an event procedure of it still running returns safely, and input still queued
    // for it does nothing. The next load creates a new window from its design state.
    template <class T>
    void unload() {
        auto it = windows_.find(typeid(T));
        if (it == windows_.end()) return;
        QPointer<Form> w = it->second;
        windows_.erase(it);
        discard(w);
    }

    // The window if it is loaded, else nullptr; never loads.
    template <class T>
    T* loaded() const {
        auto it = windows_.find(typeid(T));
        return it == windows_.end() ? nullptr : static_cast<T*>(it->second.data());
    }

    bool isLoaded(const Form* w) const;
    void unloadAll();

    // Ends the program at once: every window closes.
    void endProgram();
    // What ending the program does after the windows are gone; quits the application unless
    // replaced (tests record it instead).
    std::function<void()> onEnd;

  private:
    // Hides a window that is no longer loaded, drops the input still queued for it, and
    // deletes it once control is back in the event loop.
    static void discard(Form* w);

    Env* env_ = nullptr;
    std::map<std::type_index, QPointer<Form>> windows_;
};
