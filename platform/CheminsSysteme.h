#pragma once
// Paths as the program keeps them and as the system takes them. Stored paths
// may use "\" (settings, bases and orders written on Windows) or "/"; the
// program emits "/". A path is rooted when it starts with a separator or with
// a drive ("C:"); drives have no meaning on this system and such paths are
// only ever passed through.
//
// Names that come from outside (requests, orders, the main server, base
// files) are joined to their root only after EstNomRelatifConfine: relative,
// without a drive, and never climbing above where they start.
#include <string>
#include <string_view>

#include "platform/Texte.h"

inline bool EstSeparateur(Char ACaractere) { return ACaractere == u'/' || ACaractere == u'\\'; }
// "\" becomes "/".
Chaine AvecBarresObliques(ChaineVue AChemin);
// The path as the system takes it: "/" separators, UTF-8.
std::string CheminNatif(ChaineVue AChemin);
Chaine DepuisCheminNatif(std::string_view ANatif);

// "\\" becomes "/" and a final "/" is added, unless the path is empty.
Chaine AvecSeparateurFinal(Chaine AChemin);

// The folder part of a path, its final separator kept; empty when the path
// has no separator.
Chaine DossierDuChemin(ChaineVue AChemin);

// Starts with a letter and a colon.
bool CommenceParLecteur(ChaineVue AChemin);
// Starts with a separator or a drive.
bool EstCheminEnracine(ChaineVue AChemin);

// The current folder, without final separator ("/" at the root).
Chaine RepertoireCourant();
// "/" separators; "." and empty parts dropped; ".." takes the previous part
// away (never above the root of a rooted path); a final separator is kept.
Chaine NormaliserChemin(ChaineVue AChemin);
// A relative path joined to the current folder, then normalised; a path that
// starts with a drive only has its separators changed.
Chaine CheminComplet(ChaineVue AChemin);

// True when ANom, joined to a folder, stays inside that folder: not rooted,
// no NUL character, and no ".." that climbs above its start ("a/../b" stays,
// "../b" and "a/../../b" climb out).
bool EstNomRelatifConfine(ChaineVue ANom);
