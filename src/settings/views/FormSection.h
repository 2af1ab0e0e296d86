#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QWidget>

class QVBoxLayout;

namespace barlo {

// One section of a grouped form: an optional header, its rows in a rounded
// box with lines between them, and an optional footer below the box.
class FormSection : public QWidget {
public:
    static constexpr int rowPadding = 10;
    static constexpr int cornerRadius = 8;

    // An empty header shows none.
    explicit FormSection(const QString& header, QWidget* parent = nullptr);

    // The section takes the row; rows stand in the order added.
    void addRow(QWidget* row);
    void addFooter(QWidget* footer);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* box_;
    QVBoxLayout* rows_;
    QVBoxLayout* column_;
};

} // namespace barlo
