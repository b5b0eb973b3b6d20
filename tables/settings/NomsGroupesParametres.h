#pragma once
// The names of the stored groups of the parameter blocks of a school base.
// The storage layer gives each block's companion its name; a parameter
// command "MP" names the block it changes by it, so these names are shared
// with the main server and never change.

inline constexpr char16_t cNomGroupeParametresAbsenceEleve[] = u"ABS";
inline constexpr char16_t cNomGroupeParametresAnnee[] = u"ANNEE";
inline constexpr char16_t cNomGroupeParametresBrevet[] = u"BRE";
inline constexpr char16_t cNomGroupeParametresCalculateur[] = u"CALC";
inline constexpr char16_t cNomGroupeParametresConfiguration[] = u"PCF";
inline constexpr char16_t cNomGroupeParametresContact[] = u"CTCT";
inline constexpr char16_t cNomGroupeParametresDEP[] = u"DEP";
inline constexpr char16_t cNomGroupeParametresExportNotanet[] = u"EXP";
inline constexpr char16_t cNomGroupeParametresGEP[] = u"PGEP";
inline constexpr char16_t cNomGroupeParametresGrille[] = u"GRL";
inline constexpr char16_t cNomGroupeParametresIdentite[] = u"PID";
inline constexpr char16_t cNomGroupeParametresImpression[] = u"IMP";
inline constexpr char16_t cNomGroupeParametresLibelle[] = u"LIBL";
inline constexpr char16_t cNomGroupeParametresMonoposte[] = u"MON";
inline constexpr char16_t cNomGroupeParametresNotation[] = u"NOT";
inline constexpr char16_t cNomGroupeParametresPrevisionnel[] = u"PRV";
inline constexpr char16_t cNomGroupeParametresPropriete[] = u"PROP";
inline constexpr char16_t cNomGroupeParametresRessources[] = u"RESS";
inline constexpr char16_t cNomGroupeParametresSite[] = u"SIT";
inline constexpr char16_t cNomGroupeParametresStatistiques[] = u"STAT";
inline constexpr char16_t cNomGroupeParametresTachesAuto[] = u"PTA";
// Created by the grade-book link of the product base.
inline constexpr char16_t cNomGroupeParametresTessarin[] = u"TESSARIN";
