#pragma once
// Resource strings of the service lists and of the report-card lines (keys
// "pages.<Name>").
#include "platform/Ressources.h"

// The teacher entry of a co-taught service: the number of teachers, a space,
// then this text.
extern const TResourceString VlmHttpCoEnseignants;
// The first entry of the competence grid's service list.
extern const TResourceString VlmHttpLangueChoisieSocleCommun;
// The prefixes of the teachers' appreciation columns A, B and C.
extern const TResourceString VlmHttpPrefixeAppreciationA;
extern const TResourceString VlmHttpPrefixeAppreciationB;
extern const TResourceString VlmHttpPrefixeAppreciationC;
// The title of the class council's appreciation of a service.
extern const TResourceString VlmHttpAppreciationsGeneralesClasse;
// The report card a family asks for before its publication date.
extern const TResourceString VlmHttpBulletinPublieLe;
// The mark statement a family asks for before its publication date.
extern const TResourceString VlmHttpRelevePublieLe;
// The titles of the orientation steps of a report card.
extern const TResourceString VlmHttpOrientationDemandeFamille;
extern const TResourceString VlmHttpOrientationAvisConseil;
extern const TResourceString VlmHttpOrientationDecision;
extern const TResourceString VlmHttpOrientationDecisionDefinitive;
extern const TResourceString VlmHttpOrientationEffective;
