// The live player as one JSON object, for `lumop --remote state`: each part of the player adds
// the rows it owns, and the report asks every row for its value when it is built.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <vector>

namespace lumora {

class StateReport {
  public:
    void AddRow(const QString& name, std::function<QJsonValue()> value) {
        rows_.push_back({name, std::move(value)});
    }

    QJsonObject Build() const {
        QJsonObject state;
        for (const Row& row : rows_) state.insert(row.Name, row.Value());
        return state;
    }

  private:
    struct Row {
        QString Name;
        std::function<QJsonValue()> Value;
    };
    std::vector<Row> rows_;
};

}  // namespace lumora
