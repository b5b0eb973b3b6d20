#pragma once
// Joins the program's service runner, the service control and the common
// command-line actions to the application's run template: the template asks
// its service questions and runs its command-line actions through the hooks
// installed here. Called once at start, before the application object runs
// its template.
void BrancherServiceNTApplication();
