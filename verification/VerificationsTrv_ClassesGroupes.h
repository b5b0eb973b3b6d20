#pragma once
// The school layer's business checks of classes and groups: a class name
// and the two names of a group free of outer blanks. The name checks are the shape of FormeCleSansEspaces.h
// over the accesses registered here ("Classe", "GroupeNomQEL",
// "GroupeNomVIRAMEL"). A check is owned by the table verifier it is added
// to. Main thread only.
#include <cstdint>

// Registers the key accesses of classes and groups (TFormeCleSansEspaces),
// with the shape itself.
void EnregistrerVerificationsClassesGroupes();
