#pragma once
// "PageBulletins": a pupil's report card of a grading period, as the
// teachers, the pupil, his guardians and his internship company see it:
// display parameters, service lines, general appreciations and mention,
// attestations, signatory, orientation wishes and decisions, competence
// levels, absence summary and general averages. The report-card builder
// (VlmUtilitaireHttpBulletinEtReleve.h) writes the lines, the absence
// summary and the averages; this page chooses the report card, fills the
// display and print parameters and writes the rest. Before the report
// card's publication date a family gets only the date it will come.
// Keeps no state between calls. Main thread only.
#include <cstdint>

#include "platform/Texte.h"
#include "tables/reference/TableTrv_PilierDeCompetence.h"
#include "web/RequeteHttpConsultation.h"

class TBaseXiVlm;
struct TypeBulletin;
enum class TypeChoixNotation : uint8_t;

class TRequeteHttpBulletins : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpBulletins);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  // The whole report card of AEleve for the period of the selection; the
  // program-wide teacher and cursors are given back on every path.
  void AjouterBulletin(TypeParametresHttpConsultation& AParametres, uint32_t AEleve, uint32_t APeriode,
                       TypeChoixNotation AChoix, uint32_t AClasse);
  void AjouterAppreciations(const IXMLNode& APere, const TypeParametresHttpConsultation& AParametres,
                            const TypeBulletin& ABulletin, uint32_t AEleve, uint32_t APeriode,
                            uint32_t AClasse) const;
  void AjouterAttestations(const IXMLNode& APere, const TypeBulletin& ABulletin, uint32_t AEleve) const;
  void AjouterOrientations(const IXMLNode& APere, const TypeBulletin& ABulletin, uint32_t AEleve,
                           uint32_t APeriode) const;
  void AjouterPaliers(const IXMLNode& APere, const TypeBulletin& ABulletin, uint32_t AEleve) const;
};

namespace ServiceTrv_Option {

// "Option1", then " - Option2" when set and " - Option3" when that is set
// too; empty for option 0 or one that does not exist. The options' cursor
// is put back.
Chaine LibelleOption(TBaseXiVlm* ABase, uint32_t AOption);

}  // namespace ServiceTrv_Option

// The kind of a competence pillar, as the report card's competence flags
// are indexed.
class TPilierDeCompetence {
 public:
  // The built-in pillar it is (foreign language, French, mathematics and
  // science, "INFCOM", humanist culture, social and civic, autonomy), else
  // PC_CompetencesPersonnalisees, also for a pillar that cannot be read.
  static TypePilierDeCompetenceEnGenre GetTypePilierDeCompetence(TBaseXiVlm* ABase, uint32_t APilier);
  // The title of the kind; empty for a value outside the enumeration.
  static Chaine StrPilierDeCompetenceSelonTypeCompetence(int32_t AGenre);
};
