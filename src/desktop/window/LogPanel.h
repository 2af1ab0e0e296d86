#pragma once

#include <QGroupBox>

#include <cstddef>

class QPlainTextEdit;

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// The machine's log as it grows, newest at the bottom.
class LogPanel : public QGroupBox {
public:
    explicit LogPanel(sim::SimMac& mac, QWidget* parent = nullptr);

    // Appends what was logged since the last refresh.
    void refresh();

private:
    sim::SimMac& mac_;
    QPlainTextEdit* text_;
    std::size_t shown_ = 0;
};

} // namespace barlo::desktop
