// Views that write down what happens to them, and short ways to build a tree of screens.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/root_controller.h"
#include "ksr/engine/app/view.h"

namespace support {

using Events = std::vector<std::string>;

class EventLog {
public:
    template <class... Words>
    void add(const Words&... words) {
        std::ostringstream line;
        const char* separator = "";
        ((line << std::exchange(separator, " ") << words), ...);
        m_events.push_back(line.str());
    }

    // Empties the log as it returns it, so the next check sees only what happened since.
    Events take() { return std::exchange(m_events, {}); }

private:
    Events m_events;
};

// The log is held by reference and must outlive the view. The overrides do not call View's own
// methods, so they do nothing but note the event, and touches are always reported as taken.
class LoggingView : public View {
public:
    LoggingView(EventLog& log, std::string label) : m_log(log), m_label(std::move(label)) {}

    void show() override { note("show"); }
    void hide() override { note("hide"); }
    void draw() override { note("draw"); }
    void update(float delta) override { note("update", delta); }
    bool onTouchDownXY(float touchX, float touchY) override { return note("down", touchX, touchY); }
    bool onTouchUpXY(float touchX, float touchY) override { return note("up", touchX, touchY); }
    bool onTouchMoveXY(float touchX, float touchY) override { return note("move", touchX, touchY); }

    /// Runs once, inside the next event.
    std::function<void()> duringNextEvent;

private:
    template <class... Words>
    bool note(const Words&... words) {
        // The action is cleared before it runs, so an event that it triggers on this view does not
        // start it again. The entry is written afterwards, which puts events caused by the action
        // first and needs the view to be still alive.
        if (const auto action = std::exchange(duringNextEvent, nullptr)) {
            action();
        }
        m_log.add(m_label, words...);
        return true;
    }

    EventLog& m_log;
    std::string m_label;
};

inline RootController& root() {
    // Valid only while an application is running, since the pointer is followed without a check.
    return *Application::sharedRootController();
}

/// The parent owns the result.
template <class Controller = ViewController, class... Arguments>
Controller* addChild(ViewController& parent, int id, Arguments&&... arguments) {
    auto* child = new Controller(std::forward<Arguments>(arguments)...);
    child->initWithParent(&parent);
    parent.addChildwithID(child, id);
    // Gives up the reference from new. The returned pointer stays usable only as long as the
    // parent keeps the child.
    child->release();
    return child;
}

/// The controller owns the result.
template <class ViewClass = LoggingView, class... Arguments>
ViewClass* addView(ViewController& controller, int id, Arguments&&... arguments) {
    // The default class needs a log and a label as further arguments, while addView<View> takes
    // none.
    auto* view = new ViewClass(std::forward<Arguments>(arguments)...);
    view->init();
    controller.addViewwithID(view, id);
    view->release();
    return view;
}

}  // namespace support
