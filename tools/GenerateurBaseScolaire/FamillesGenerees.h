#pragma once
// The families of a generated school: every pupil who has no legal
// guardian yet (the login fixture's pupils have theirs) gets one or two, a
// mother and a father mostly, each with his logins to the parents' space;
// brothers and sisters (pupils of one surname born in different years, so
// in different levels) share theirs.
#include <cstdint>

#include "platform/DateHeure.h"

class TBaseXiVlm;

namespace GenerateurBaseScolaire {

class TTirage;

// Draws the families from ATirage in the order of the pupils' rows; every
// login row is changed at AModification.
void AjouterFamilles(TBaseXiVlm& ABase, TTirage& ATirage, TDateTime AModification);

}  // namespace GenerateurBaseScolaire
