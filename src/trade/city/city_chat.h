#pragma once

#include <string>

#include "common/widgets/field.h"

namespace quorvale {

// The city's chat log, and the field to type in.
class CityChat : public Node {
public:
    explicit CityChat(Stage& stage);

    // The line brings its own break.
    void append(const std::string& html);
    // Reports what is typed and empties the field, unless there are only spaces.
    void submit();

    Signal<const std::string&> submitted;

private:
    TextField& log_;
    InputField& input_;
};

}  // namespace quorvale
