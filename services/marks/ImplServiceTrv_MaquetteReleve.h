#pragma once
// The templates of the pupils' marks statements (which blocks, columns,
// signatures and colours a statement shows); each class points at one.
// Nearly every method sets one field of a template; which check runs before
// the read is the field's, kept in one table in the implementation: the
// table's modification hook (the built-in template refuses the label, the
// ranking and the three competence blocks), the existence of the row (the
// built-in template takes every other change), or none (the read alone
// refuses a missing row). A deletion moves the template's classes to the
// built-in template through the class service, then deletes the template,
// in one transaction; the built-in template cannot be deleted. Plain
// registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_MaquetteReleve.h"

class TXiMaquetteReleve;

class TServiceMaquetteReleve final : public TServiceLocal, public IServiceMaquetteReleve {
  MK_CLASSE(TServiceMaquetteReleve);

 public:
  TServiceMaquetteReleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults for a new template with the label (which the
  // table keeps unique).
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;

  // One field each, set to the value.
  void ModifierLibelle(uint32_t ANumeroMaquetteReleve, const Chaine& ALibelle) override;
  void ModifierTitreReleve(uint32_t ANumeroMaquetteReleve, const Chaine& ATitreReleve) override;
  void ModifierAfficherEnteteEtablissement(uint32_t ANumeroMaquetteReleve, bool AAfficherEnteteEtablissement) override;
  void ModifierNomEntete(uint32_t ANumeroMaquetteReleve, const Chaine& ANomEntete) override;
  void ModifierDestinataireNomPlusPrenom(uint32_t ANumeroMaquetteReleve, bool ADestinataireNomPlusPrenom) override;
  void ModifierDestinataireFormatEnveloppe(uint32_t ANumeroMaquetteReleve, bool ADestinataireFormatEnveloppe) override;
  void ModifierAfficherCadreAdresse(uint32_t ANumeroMaquetteReleve, bool AAfficherCadreAdresse) override;
  void ModifierAfficherConseilDeClasse(uint32_t ANumeroMaquetteReleve, bool AAfficherConseilDeClasse) override;
  void ModifierAfficherMEF(uint32_t ANumeroMaquetteReleve, bool AAfficherMEF) override;
  void ModifierAfficher2ndPrenom(uint32_t ANumeroMaquetteReleve, bool AAfficher2ndPrenom) override;
  void ModifierAfficherEffectif(uint32_t ANumeroMaquetteReleve, bool AAfficherEffectif) override;
  void ModifierAfficherSanction(uint32_t ANumeroMaquetteReleve, bool AAfficherSanction) override;
  void ModifierAfficherPunition(uint32_t ANumeroMaquetteReleve, bool AAfficherPunition) override;
  void ModifierAfficherRetard(uint32_t ANumeroMaquetteReleve, bool AAfficherRetard) override;
  void ModifierAfficherAbsenceInjustifiees(uint32_t ANumeroMaquetteReleve, bool AAfficherAbsenceInjustifiees) override;
  void ModifierAfficherHCoursManquees(uint32_t ANumeroMaquetteReleve, bool AAfficherHCoursManquees) override;
  void ModifierAfficherAbsence(uint32_t ANumeroMaquetteReleve, bool AAfficherAbsence) override;
  void ModifierAfficherNaissance(uint32_t ANumeroMaquetteReleve, bool AAfficherNaissance) override;
  void ModifierAfficherPhotoEleve(uint32_t ANumeroMaquetteReleve, bool AAfficherPhotoEleve) override;
  void ModifierAfficherNoNational(uint32_t ANumeroMaquetteReleve, bool AAfficherNoNational) override;
  void ModifierAfficherRegime(uint32_t ANumeroMaquetteReleve, bool AAfficherRegime) override;
  void ModifierAfficherRedoublant(uint32_t ANumeroMaquetteReleve, bool AAfficherRedoublant) override;
  void ModifierAfficherEtabPrecedent(uint32_t ANumeroMaquetteReleve, bool AAfficherEtabPrecedent) override;
  void ModifierAfficherProfPrincipal(uint32_t ANumeroMaquetteReleve, bool AAfficherProfPrincipal) override;
  void ModifierAfficherCommentaire(uint32_t ANumeroMaquetteReleve, bool AAfficherCommentaire) override;
  void ModifierAfficherCoefficients(uint32_t ANumeroMaquetteReleve, bool AAfficherCoefficients) override;
  void ModifierAfficherMoyenneDevoirs(uint32_t ANumeroMaquetteReleve, bool AAfficherMoyenneDevoirs) override;
  void ModifierAfficheMoyennesAnneeEtPeriode(uint32_t ANumeroMaquetteReleve,
                                             bool AAfficheMoyennesAnneeEtPeriode) override;
  void ModifierAfficheMoyennesInfEtSup(uint32_t ANumeroMaquetteReleve, bool AAfficheMoyennesInfEtSup) override;
  void ModifierAfficherAppreciations(uint32_t ANumeroMaquetteReleve, bool AAfficherAppreciations) override;
  void ModifierAfficherAppreciationParSousService(uint32_t ANumeroMaquetteReleve,
                                                  bool AAfficherAppreciationParSousService) override;
  void ModifierAfficherAppreciationPiedDeReleve(uint32_t ANumeroMaquetteReleve,
                                                bool AAfficherAppreciationPiedDeReleve) override;
  void ModifierAppliquerOrdreMatiereBulletin(uint32_t ANumeroMaquetteReleve,
                                             bool AAppliquerOrdreMatiereBulletin) override;
  void ModifierOrientationPortrait(uint32_t ANumeroMaquetteReleve, bool AOrientationPortrait) override;
  void ModifierAfficherSignature(uint32_t ANumeroMaquetteReleve, bool AAfficherSignature) override;
  void ModifierAfficherNomSignataire(uint32_t ANumeroMaquetteReleve, bool AAfficherNomSignataire) override;
  void ModifierAfficherCoSignature(uint32_t ANumeroMaquetteReleve, bool AAfficherCoSignature) override;
  void ModifierAfficherNomCoSignataire(uint32_t ANumeroMaquetteReleve, bool AAfficherNomCoSignataire) override;
  void ModifierAfficherDate(uint32_t ANumeroMaquetteReleve, bool AAfficherDate) override;
  void ModifierAfficherDateDevoir(uint32_t ANumeroMaquetteReleve, bool AAfficherDate) override;
  void ModifierAfficherMoyenneGenerale(uint32_t ANumeroMaquetteReleve, bool AAfficherMoyenneGenerale) override;
  void ModifierAfficherMoyenneClasse(uint32_t ANumeroMaquetteReleve, bool AAfficherMoyenneClasse) override;
  void ModifierAfficherClassement(uint32_t ANumeroMaquetteReleve, bool AAfficherClassement) override;
  void ModifierAfficherMention(uint32_t ANumeroMaquetteReleve, bool AAfficherMention) override;
  void ModifierTexteMention(uint32_t ANumeroMaquetteReleve, const Chaine& ATexteMention) override;
  void ModifierAjoutMentionNoDePage(uint32_t ANumeroMaquetteReleve, bool AAjoutMentionNoDePage) override;
  void ModifierNomSignataire(uint32_t ANumeroMaquetteReleve, const Chaine& ANomSignataire) override;
  void ModifierNomCoSignataire(uint32_t ANumeroMaquetteReleve, const Chaine& ANomCoSignataire) override;
  void ModifierAfficherCompetences(uint32_t ANumeroMaquetteReleve, bool AAfficherCompetences) override;
  void ModifierAfficherItemsValides(uint32_t ANumeroMaquetteReleve, bool AAfficherItemsValides) override;
  void ModifierAfficherEvaluations(uint32_t ANumeroMaquetteReleve, bool AAfficherEvaluations) override;

  // Hiding the recipient also drops both of its options; showing only the
  // name drops the envelope layout, which needs the address.
  void ModifierAfficherDestinataire(uint32_t ANumeroMaquetteReleve,
                                    TypeAffichageDestinataire AAfficherDestinataire) override;
  // The frame, respectively the background colour, of one block at the foot.
  void ModifierAvecCadreEsthetiqueReleve(uint32_t ANumeroMaquetteReleve, TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                         bool AAvecCadre) override;
  void ModifierCouleurFondEsthetiqueReleve(uint32_t ANumeroMaquetteReleve, TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                           int32_t ACouleur) override;
  // Choosing a letter header shows the establishment's header again.
  void ModifierNumeroEntete(uint32_t ANumeroMaquetteReleve, uint32_t ANumeroEntete) override;

  // Refused on the built-in template; otherwise, in one transaction, every
  // class of the template moved to the built-in one (a class that cannot
  // move undoes it all), then the template deleted.
  void Supprimer(uint32_t ANumeroMaquetteReleve) override;
  MK_OPERATIONS_GENEREES(TServiceMaquetteReleve);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMaquetteReleve& Xi() const;
};
