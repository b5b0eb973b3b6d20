#pragma once
// The texts of the first-page web service that the ENT partners call: the
// pages it answers when it cannot open a space.
#include "platform/Ressources.h"

extern const TResourceString rsServiceWebENTPagePasDePublication;
extern const TResourceString rsServiceWebENTPageErreurAleas;
extern const TResourceString rsServiceWebENTPageErreurProfesseur;
extern const TResourceString rsServiceWebENTPageErreurResponsable;
extern const TResourceString rsServiceWebENTPageErreurEleve;
extern const TResourceString rsServiceWebENTParametresAbsents;
extern const TResourceString rsServiceWebENTOperationInconnue;
