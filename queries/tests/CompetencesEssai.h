#pragma once
// Rows of the competence framework for the tests of the competence queries:
// stages (paliers), pillars and their links, elements, competences,
// sub-items, classes, pupils and memberships, made as plain rows in a test
// base (base/tests/BaseXiTrvEssai.h).
#include <cstdint>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/common/Type_GenreRessource.h"

namespace CompetencesEssai {

uint32_t Palier(TBaseXiTrv& ABase, const Chaine& ACode, const Chaine& ALibelle, const Chaine& AEquivalence = u"");
uint32_t Pilier(TBaseXiTrv& ABase, const Chaine& ACode, const Chaine& ALibelle);
// The level-pillar link, in the order of creation within the stage.
uint32_t RelationPalierPilier(TBaseXiTrv& ABase, uint32_t APalier, uint32_t APilier);
uint32_t Element(TBaseXiTrv& ABase, uint32_t APilier, uint32_t APalier, int32_t AOrdre, const Chaine& ALibelle = u"");
uint32_t Competence(TBaseXiTrv& ABase, uint32_t AElement, int32_t AOrdre, const Chaine& ALibelle = u"");
uint32_t SousItem(TBaseXiTrv& ABase, uint32_t ACompetence, int32_t AOrdre, const Chaine& ALibelle = u"",
                  const Chaine& ACode = u"");
uint32_t Classe(TBaseXiTrv& ABase, const Chaine& ANom, uint32_t ANiveau = 0);
uint32_t Groupe(TBaseXiTrv& ABase, const Chaine& ANom);
uint32_t Eleve(TBaseXiTrv& ABase, const Chaine& ANom);
// A membership of the pupil in the class or group from ADebut to AFin
// (the whole school year by default).
uint32_t Appartenance(TBaseXiTrv& ABase, uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                      TDateTime ADebut = 0, TDateTime AFin = 0);
uint32_t RelationClassePilier(TBaseXiTrv& ABase, uint32_t AClasse, uint32_t APilier, uint32_t APalier);
uint32_t Matiere(TBaseXiTrv& ABase, const Chaine& ALibelle, bool AEstLVE = false, uint32_t AMetaMatiere = 0);
// A subject service (or a sub-subject one with ASousMatiere).
uint32_t Service(TBaseXiTrv& ABase, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur = 0,
                 bool ASousMatiere = false);
uint32_t Validation(TBaseXiTrv& ABase, uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService = 0,
                    TDateTime ADate = 0);

}  // namespace CompetencesEssai
