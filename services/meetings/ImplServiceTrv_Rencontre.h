#pragma once
// The parents' meetings: one pupil's guardians with one of his teachers in a
// meeting session. Besides the plain creation, changes and deletion of a
// meeting, the service keeps a session's meetings in line with the school's
// data: it completes the meetings of a pupil or of a class (the generation,
// TInternesServiceRencontre), removes those whose teacher or class left the
// session, splits or joins the meetings of a pupil's two legal guardians,
// moves places when a session's start changes, and keeps each meeting's
// subjects and guardians through the meeting relation services of its list.
// Placing meetings in time belongs to the optional meeting calculator
// (I_CalculateurRencontres.h), looked up at each use and skipped when none
// is registered. Places are minutes from midnight of the session's day,
// TXiRencontre::cPlaceAucune for none. Plain registration, mask 10.
// Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"

class IServiceRelationRencontreMatiere;
class IServiceRelationRencontreResponsable;
class TXiRencontre;

class TServiceRencontre final : public TServiceLocal, public IServiceRencontre {
  MK_CLASSE(TServiceRencontre);

 public:
  TServiceRencontre(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- Creation
  // The row as given, checked by the table only.
  void CreerSurModele(TypeRencontre& ARencontre, uint32_t& ANumeroCree) override;
  // The table's defaults, the pupil's first class of the school year (the
  // empty class when he has none) and the session's default length; no
  // subject, no guardian. An absent session raises before anything is made.
  void Creer(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur,
             uint32_t& ANumeroCree) override;
  // In one transaction: a copy without place, to be placed, with the
  // source's subject relations copied (not its guardians).
  void Dupliquer(uint32_t ANumeroRencontreSrc, uint32_t& ANumeroCree) override;

  // ---- Subjects (each in one transaction)
  // The meeting's subject relations replaced by one of ANumeroMatiere (none
  // for 0).
  void ModifierMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) override;
  MK_OPERATIONS_GENEREES(TServiceRencontre);
  // The user subject set on every subject relation (one of subject 0 made
  // first when there is none); 0 or the empty subject clears it and drops
  // the relations left empty.
  void ModifierMatiereUtilisateur(uint32_t ANumeroRencontre, uint32_t ANumeroMatiereUtilisateur) override;
  // The meeting (which must be modifiable) shows the given user subjects,
  // with those of its current ones that AMatieresUtilisateursAConserver
  // names: one per relation, relations of subject 0 made or dropped to fit,
  // the relations beyond them showing no subject. Showing only its own
  // subjects, or only the empty subject, clears the user subjects.
  void ModifierMatieresUtilisateur(uint32_t ANumeroRencontre, TOpenArray<uint32_t> AMatieresUtilisateurs,
                                   TOpenArray<uint32_t> AMatieresUtilisateursAConserver) override;
  IPtr<IResultat> ModifierMatieresUtilisateurTableau(TOpenArray<uint32_t> ATableauRencontres,
                                                     TOpenArray<uint32_t> AMatieresUtilisateur,
                                                     TOpenArray<uint32_t> AMatieresUtilisateursAConserver,
                                                     TypeOptionOperationTableau AOption) override;

  // ---- One field each (no transaction)
  // The class must exist.
  void ModifierClasse(uint32_t ANumeroRencontre, uint32_t ANumeroClasse) override;
  // A length below 3 or above 30 minutes is ignored, without a word.
  void ModifierDuree(uint32_t ANumeroRencontre, uint32_t ADuree) override;
  void ModifierEstIndispensable(uint32_t ANumeroRencontre, bool AEstIndispensable) override;
  void ModifierCreationManuelle(uint32_t ANumeroRencontre, bool ACreationManuelle) override;

  // ---- Wishes (each in one transaction)
  // The wish written, then EstIndispensable derived from both wishes; a
  // placed meeting that is no longer indispensable is unplaced by the
  // calculator.
  void ModifierVoeuEleve(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuEleve) override;
  void ModifierVoeuProfesseur(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuProfesseur) override;

  // ---- Guardians and sessions (each in one transaction)
  // In the pupil's meetings of sessions after today (the program clock),
  // the old guardian replaced by the new one.
  void RemplacerResponsableAVenirDEleve(uint32_t ANumeroEleve, uint32_t ANumeroAncienResponsable,
                                        uint32_t ANumeroNouveauResponsable) override;
  // The generation for the pupil: AChoixResponsable 1 the first legal
  // guardian, 2 the second, 3 both.
  void MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession, uint32_t AChoixResponsable) override;
  // The generation for the class when it takes part in the session;
  // otherwise its pupils' meetings of the session go, with their guardians'
  // availabilities that no other child's meeting needs.
  void ActualiserDeClassePourSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) override;
  // Every meeting of the first legal guardian gets a copy for the second,
  // when the pupil has a meeting of both.
  void SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) override;
  // The second guardian's meetings go into the first's (or the other way
  // when the first has none).
  void ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) override;
  // The meetings whose teacher left the pupil's team go (unless made by
  // hand), then every class of the session is brought up to date.
  void ActualiserDeSession(uint32_t ANumeroSession) override;
  // The calculator unplaces the session's placed meetings that lie outside
  // it, or all of them.
  void DepositionnerHorsSession(uint32_t ANumeroSession) override;
  void DepositionnerSession(uint32_t ANumeroSession) override;
  // The placed meetings follow a new start of the session (the stored start
  // is the old one), their states kept (one taken before midnight keeps its
  // distance from it); a start that would take one past midnight or across
  // it is refused (EArgumentInvalide) before any place moves.
  void RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession, uint32_t ADebut) override;

  // ---- Deletion (each in one transaction)
  // The meeting's guardian and subject relations, then the row.
  void Supprimer(uint32_t ANumeroRencontre) override;
  // A meeting of one guardian goes whatever guardian is given; otherwise
  // only the guardian's relation.
  void SupprimerOuDetacherResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRencontre& Xi() const;
  IPtr<IServiceRelationRencontreMatiere> ServiceMatieres() const;
  IPtr<IServiceRelationRencontreResponsable> ServiceResponsables() const;

  // The calculator, when one is registered now, unplaces the meeting.
  void Depositionner(uint32_t ANumeroRencontre);
  // After the guardian was put on the meeting: unplaced when the calculator
  // asks for it.
  void DepositionnerSiResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable);
  void ModifierVoeu(uint32_t ANumeroRencontre, TypeVoeuRencontre TypeRencontre::*AChamp, TypeVoeuRencontre AVoeu);
  void ActualiserEstIndispensable(uint32_t ANumeroRencontre);
  void RetirerClasseDeSession(uint32_t ANumeroClasse, uint32_t ANumeroSession);
  void RetirerEleveDeSession(uint32_t ANumeroEleve, uint32_t ANumeroSession);
  void SupprimerRencontresHorsEquipe(uint32_t ANumeroSession);
  void SeparerRencontre(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable);
  // The meeting at its new place (written, then the calculator asked).
  void RecalerPlace(uint32_t ANumeroRencontre, uint32_t APlace);
  void DepositionnerRencontresDeSession(uint32_t ANumeroSession, bool AHorsSessionSeulement);
};
