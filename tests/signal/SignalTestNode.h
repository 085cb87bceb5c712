/*
 * Provides a signal node whose behaviour tests can choose and whose activity they can read back.
 * An arriving value is logged as name<value, run through the pass or NOT function and returned as
 * the new state; settling later adds the name with a dot. Nodes sharing one log thus record the
 * order of a whole walk.
 */
#pragma once

#include "TSignalInput.h"
#include "TSignalNode.h"

#include <QStringList>
#include <stdexcept>

// A node for tests: one input, a chosen function, and a shared log of what happened, in order.
class TTestNode : public TSignalNode {
public:
    enum TKind { kPass, kNot };

    TTestNode(QString name, QStringList& log, TKind kind = kPass, int depthLimit = 0)
        : input(*this, 0, depthLimit), name_(std::move(name)), log_(log), kind_(kind) {}

    // Built before name_ and log_, while the node is still under construction.
    TSignalInput input;
    int priority = kNoPriority;
    bool throwOnInput = false;
    int evaluations = 0;
    int repaints = 0;

    const QString& Name() const { return name_; }
    void Bind(TTestNode* source) { input.SetSource(source); }

    bool EvaluateInput(TSignalInput&, bool v) override {
        ++evaluations;
        log_ << QString("%1<%2").arg(name_).arg(int(v));
        // Thrown after logging, so a failing node still shows that it was called.
        if (throwOnInput) throw std::runtime_error("consumer failed");
        return kind_ == kNot ? !v : v;
    }
    int Priority() const override { return priority; }
    void SetPriority(int p) override { priority = p; }
    void RequestRepaint() override { ++repaints; }

protected:
    void StateSettled() override { log_ << QString("%1.").arg(name_); }

private:
    QString name_;
    // Held by reference: the list must outlive the node.
    QStringList& log_;
    TKind kind_;
};
