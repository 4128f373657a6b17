#include "tools/6admin/menu_form.h"
namespace admin {
void showFlights(Admin&) {}
void showRoutes(Admin&) {}
void showOpinions(Admin&, OpinionMode) {}
}  // namespace admin
