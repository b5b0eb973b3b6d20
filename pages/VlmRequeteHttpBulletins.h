#pragma once
// "PageBulletins": a pupil's report card of a grading period, as the
// teachers, the pupil, his guardians and his internship company see it:
// display parameters, service lines, general appreciations and mention,
// attestations, signatory, orientation wishes and decisions, competence
// levels, absence summary and general averages. The report-card builder
// (VlmUtilitaireHttpBulletinEtReleve.h) writes the lines, the absence
// summary and the averages; this page chooses the report card, fills the
// display and print parameters and writes the rest. A family gets nothing
// of a report card the school does not publish but the message saying so,
// and before its publication date only the date it will come. The
// mark statement's page (VlmRequeteHttpReleve.h) makes its selection the
// same way and writes its own document instead. Keeps no state between
// calls. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "platform/Ressources.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/settings/Type_ConfigurationImpressionServiceBulletin.h"
#include "web/RequeteHttpConsultation.h"

class TBaseXiVlm;
struct TypeBulletin;
enum class TypeChoixNotation : uint8_t;

class TRequeteHttpBulletins : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpBulletins);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
  // The print settings' cases in which a line is kept (member i, the i-th
  // flag of the record) and whether a special average is written as such.
  static TUtilitaireHttpBulletinEtReleve::TypeParametresAffichageImpression Impression(
      const TypeOptionsImpressionServiceBulletin& AOptions, bool AAnnotation);

 protected:
  // What the document's page knows once the selection is made: the pupil,
  // the period and its choice, the class the document is shown for.
  struct TypeDocument {
    uint32_t Eleve = 0;
    uint32_t Periode = 0;
    TypeChoixNotation Choix{};
    uint32_t Classe = 0;
  };
  // The document itself, written after "Editable" with the selection, the
  // teacher and the cursors in place: here the report card.
  virtual void AjouterDocument(TypeParametresHttpConsultation& AParametres, const TypeDocument& ADocument);
  // Outside the teachers' space, when the school does not publish the
  // document (the mark statement, AReleve, or the report card) of the
  // class and period, "Message" saying that none is published; before its
  // publication date, "Message" with the text of AMessage and the date as
  // "dd/mm/yy": true, and the page writes nothing more.
  bool AnnoncerPublication(const TypeParametresHttpConsultation& AParametres, const TypeDocument& ADocument,
                           bool AReleve, const TResourceString& AMessage) const;
  // "Classe", "ParametresAffichage" and "ListeServices" with the pupil's
  // lines; AMaquetteReleve 0 for a report card, ABulletins empty for a mark
  // statement.
  void AjouterClasseEtServices(const TypeParametresHttpConsultation& AParametres, const TypeDocument& ADocument,
                               const TypeListeCardinal& ABulletins,
                               const TUtilitaireHttpBulletinEtReleve::TypeParametresAffichageMaquette& AAffichage,
                               const TUtilitaireHttpBulletinEtReleve::TypeTabParametresAffichageImpression& AImpression,
                               uint32_t AMaquetteReleve) const;
  // The predefined number of the period (1 to 3 trimesters, 4 and 5
  // half-years, 6 the year); 0 for a period of the school's own.
  uint32_t NumeroPeriodePredefinie(uint32_t APeriode) const;

 private:
  // The selection of the period, the teacher (the user in the teachers'
  // space, none elsewhere) and the cursors of the period, the pupil and the
  // class set for the document, and given back on every path.
  void AjouterAvecSelection(TypeParametresHttpConsultation& AParametres, uint32_t AEleve, uint32_t APeriode,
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
