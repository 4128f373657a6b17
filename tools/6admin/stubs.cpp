#include "tools/6admin/menu_form.h"
namespace admin {
void showOpinions(Admin&, OpinionMode) {}
}  // namespace admin
