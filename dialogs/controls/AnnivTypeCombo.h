#pragma once

#include <QComboBox>

// The list of the AnniversaryTypes.
class TAnnivTypeCombo : public QComboBox {
    Q_OBJECT

public:
    explicit TAnnivTypeCombo(QWidget* parent = nullptr);

    // A number that names no type selects nothing, and nothing reads as the first type.
    int GetType() const;
    void SetType(int type);
};
