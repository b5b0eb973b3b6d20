#pragma once
// What the new-year cleaning of a base asks of the domain layer: the client
// operations it calls that no other unit offers (one service call each on
// the current base's list, True, or False when the call raised or answered
// an error result; an array deletion of no number calls nothing), the year's
// school-life closing date of a grading period's label, the program-wide
// extraction period, and the object through which the link's cleaning
// reaches all of them (registered under IOperationsNettoyage by
// DeclarerOperationsNettoyage, at start). Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

namespace TraitementsTrv_Devoir {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_Devoir

namespace TraitementsTrv_Communication {
// Every communication (OOT_ContinuerSiErreur).
bool SupprimerToutes();
}  // namespace TraitementsTrv_Communication

namespace TraitementsTrv_AppreciationAnnuelle {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_AppreciationAnnuelle

namespace TraitementsTrv_StatsPageInternet {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_StatsPageInternet

namespace TraitementsTrv_StatsUtilisateurInternet {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_StatsUtilisateurInternet

namespace TraitementsTrv_Eleve {
// The pupils' move to a new year (OOT_ContinuerSiErreur).
bool TtTableauSurChangementAnneeScolaire(TOpenArray<uint32_t> ANumeros, bool AConserverLesEleves,
                                         bool ATransfererInfosScolariteEleves, bool AReinitialiserOptionsEleves,
                                         bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles,
                                         TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate);
}  // namespace TraitementsTrv_Eleve

namespace TraitementsVlm_Cours {
// The courses, locked ones and those on a closed domain included; False too
// when the service answers refusals.
bool Supprimer(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsVlm_Cours

namespace VlmRelationPeriodeNotationClasse {
// The current base's year date of the period kind the label names, compared
// exactly, case included: "Trimestre 1" 0, "Trimestre 2" 1, "Trimestre 3" 2,
// "Semestre 1" 3, "Semestre 2" 4, "Annuelle" 5; 0 for any other label or
// without a current base.
TDateTime DateClotureVSDeLibelle(const Chaine& ALibelle);
}  // namespace VlmRelationPeriodeNotationClasse

// The program-wide extraction period of the lists, which the new-year
// cleaning moves to the new year.
struct TypeDatesPeriodeExtraction {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
TypeDatesPeriodeExtraction& PeriodeExtraction();

// Registers the domain's operations of the cleaning in the extension
// registry.
void DeclarerOperationsNettoyage();
