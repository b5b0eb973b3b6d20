#pragma once
// TNetBaseVlm: the stored school base of the grades product. Its tables,
// parameter groups, file choice and file order are the school base's; it
// also keeps the base object with the grades product's own class.
#include "storage/bases/NetBaseTrv.h"

class TBaseXiVlm;
struct TypeMotDePasseCrypte;

class TNetBaseVlm : public TNetBaseTrv {
  MK_CLASSE(TNetBaseVlm);

 public:
  // ABaseXi must be a grades base object.
  TNetBaseVlm(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
              TNetFichierParametresClass AClasseFichierParametres, TMulticastEventsManager* AEvenementsProgramme,
              IInterface* AInstanciateurBase, uint32_t AOperationsInitiales, TBaseXi* ABaseXi);

  // The school base's attachment, then the object is kept as a grades base
  // object: any other class raises EInvalidCast.
  void SetBaseXi(TBaseXi* ABaseXi) override;
  TBaseXiVlm* GetBaseXiVlm() const { return FBaseXiVlm; }

 private:
  TBaseXiVlm* FBaseXiVlm = nullptr;
};

namespace NetBaseVlm {

// The stored (scrambled) password of the users base's supervisor: the user
// whose number the users table keeps for its supervisor (the default user
// "SPR"), which the grades product compares with the password of the
// placeholder teacher. When that user cannot be read (no users base, no
// supervisor, a missing row), the stored form of an empty password; never an
// error. Main thread only.
void MotDePasseSuperviseur(TypeMotDePasseCrypte& AMotDePasse);
// The stored password of the user the users table stands on (its current
// user); the stored form of an empty password when there is none or it
// cannot be read. Main thread only.
void MotDePasseUtilisateurCourant(TypeMotDePasseCrypte& AMotDePasse);

// After a base has been read, the program-wide criteria that depend on its
// contents are filled again with their defaults for the current base.
// The selection criteria: those of the statistics of teachers' absences
// (every subject and teacher but the empty ones).
void InitialiserCriteresSelection();
// The criteria of the base: those of the list of roll calls not made (its
// visible classes, its teachers, the days its grid opens).
void InitialiserCriteresBase();

}  // namespace NetBaseVlm
