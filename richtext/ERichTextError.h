#pragma once

#include <QString>
#include <stdexcept>

// A failure to load or save a rich-text document. what() holds the message in UTF-8, exactly the
// text the program shows in its error box.
class ERichTextError : public std::runtime_error {
public:
    explicit ERichTextError(const QString& message);

    QString Message() const;
};
