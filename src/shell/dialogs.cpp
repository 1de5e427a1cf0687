#include "shell/dialogs.h"

#include "shell/alert_box.h"
#include "shell/celebration.h"
#include "shell/confirm_menu.h"

namespace quorvale {

void Dialogs::alert(const std::string& html) {
    alerting.emit(html);
    windows_.open<AlertBox>(html);
}

void Dialogs::confirm(Question question) {
    windows_.openOnce<ConfirmMenu>(std::move(question));
}

void Dialogs::celebrate() {
    windows_.openOnce<Celebration>();
}

}  // namespace quorvale
