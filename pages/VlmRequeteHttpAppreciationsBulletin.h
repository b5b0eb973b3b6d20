#pragma once
// TRequeteHttpAppreciationsBulletin: "PageAppreciationsBulletin", the page on
// which a teacher types a service's report-card appreciations for a period:
// one line per pupil of the service (of each child service for a group),
// with his average and the appreciations of columns A to C, then the class
// figures, the column titles and the class council's appreciation of the
// service. The teacher is the connected user; he, the period and the
// marking choice are made current for the page and reset afterwards, also
// when it fails. Main thread only.
#include <cstdint>

#include "domain/VlmPeriodeNotation.h"
#include "foundation/TypeListe.h"
#include "web/RequeteHttpConsultation.h"

class TUtilitaireHttpBulletinEtReleve;

class TRequeteHttpAppreciationsBulletin : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpAppreciationsBulletin);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 protected:
  // What the request names: a class (G 1) or a group (G 2), a service, a
  // period with its marking choice.
  struct TypeContexte {
    uint32_t GenreRessource = 0;
    uint32_t Ressource = 0;
    uint32_t Service = 0;
    uint32_t Periode = 0;
    TypeChoixNotation Choix = TypeChoixNotation::TousLesDevoirs;
  };
  TypeContexte LireContexte(const TypeParametresHttpConsultation& AParametres) const;
  // The lines of every pupil of the service between the selection's dates,
  // in the service's order; for a group, of each of its child services.
  void AjouterLignes(const IXMLNode& APere, const TypeContexte& AContexte) const;
  // One pupil's line of a service under APere.
  virtual void AjouterLigne(const IXMLNode& APere, uint32_t AEleve, uint32_t AService) const;
  // The entity nodes that open a line: "Eleve" first, then the class, the
  // marking kind, the service and the sub-subject, in the page's order.
  IXMLNode AjouterEnteteLigne(const IXMLNode& APere, uint32_t AEleve, uint32_t AService,
                              bool AServiceAvantClasse) const;
  // The class's appreciations are closed for the selected period.
  bool AppreciationsCloturees(uint32_t AService) const;
  // The sub-subject services of the service marked on the selection.
  TypeListeCardinal SousServicesActifs(uint32_t AService) const;
  TUtilitaireHttpBulletinEtReleve& Bulletin() const;
  // What follows the lines and the service's class figures.
  virtual void AjouterFin(const IXMLNode& ARacine, const TypeContexte& AContexte, uint32_t AUtilisateur) const;
  // The current teacher is given back its previous value after the page
  // (reset to none otherwise).
  virtual bool RendProfesseurPrecedent() const { return false; }

 private:
  // Whether the current teacher may type the line's appreciations.
  bool LigneEditable(uint32_t AService, uint32_t AEleve) const;
  // The subject service that decides whether a sub-subject takes its own
  // appreciations: the owner of a class part, the parent, then the service
  // it is attached to.
  uint32_t ServiceDeReference(uint32_t AService) const;
  // "AppreciationClasse": the class council's appreciation of the service.
  void AjouterAppreciationClasse(const IXMLNode& APere, const TypeContexte& AContexte) const;
  // A service, the user one of its teachers, a subject service with credits
  // on the selected period.
  bool AvecCalculAutoECTS(uint32_t AUtilisateur, uint32_t AService, uint32_t APeriode) const;
};
