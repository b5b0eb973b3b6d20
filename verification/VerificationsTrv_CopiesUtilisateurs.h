#pragma once
// The school layer's business checks of the copies of the users base's
// groups (TXiCopieGroupeUtilisateur) and users (TXiCopieUtilisateur): a
// copy points to a live source row of the users base, carries its name
// and, for a user, points to the copy of the group the source user is
// assigned to in the server profile under which the program is connected.
// The users base is the program's own, reached through the users-base
// manager (I_GestionBaseUtilisateurs.h); while it is not open, nothing that
// needs it is tested or corrected (a copy without name and without source
// still goes). The copies are changed directly in their tables: a refused
// change or a source that cannot be read leaves the check with its
// exception. A check is owned by the table verifier it is added to. Main
// thread only.
#include <cstdint>

#include "verification/VerificationUnitaire.h"

// "NumeroOriginal incorrect" when the copy names a source group that is no
// row of the users base; the correction sets NumeroOriginal to 0.
class TVerificateurCopieGroupeUtilisateurNumeroOriginal : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurCopieGroupeUtilisateurNumeroOriginal);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// "La copie groupe utilisateur n°<n> a un champ nom non renseigné." for an
// empty name; "... a un champ nom pas à jour." (instead) when the source
// group's name differs, exactly. The correction stops the article's checks,
// takes the source's name, or deletes a copy without name and without
// source; it writes no message.
class TVerificateurCopieGroupeUtilisateurNom : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurCopieGroupeUtilisateurNom);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The same two checks for the user copies, against the source user.
class TVerificateurCopieUtilisateurNumeroOriginal : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurCopieUtilisateurNumeroOriginal);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

class TVerificateurCopieUtilisateurNom : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurCopieUtilisateurNom);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// For a copy with a source and a group copy: "La copie utilisateur n°<n> a
// un champ NumeroCopieGroupe pas à jour." when the group copy's source is
// not the group of the source user in the current server profile; the
// correction points to the copy of that group (0 when it has none).
class TVerificateurCopieUtilisateurNumeroCopieGroupe : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurCopieUtilisateurNumeroCopieGroupe);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// Registers the five checks under their class names (TRegistreVerification).
void EnregistrerVerificationsCopiesUtilisateurs();
