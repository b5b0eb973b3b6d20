#pragma once
// The providers of the rows that every users base holds: the single server
// profile "MonoProfil", the supervisor "SPR" and the guest "INV", the group
// "Administration" with every right, their assignments on the single
// profile, and this product's accounts and groups (CPE, supervisors,
// guidance counsellors, nurses, class councils). Each provider looks its
// rows up first (by kind, authorisation, name or login as each row says)
// and creates only what is missing.
//
// The users-base services of the main server have no method of their own
// in this program: a missing row is created in the copy's own table (its
// typed creation, which checks references and gives a new ident); an error
// of that creation is swallowed and the row stays absent.
//
// Read-only: the base's flag passed by the data core (the rows come from
// the main server's stream) is not what stops creation here; the users base
// of this program lives in memory and is written to by the merge anyway.
// A provider creates nothing when its persistent base is open read-only
// (GOF_LectureSeule, GOF_LectureSeuleExclusive): the rows are then only
// looked up, and the product's accounts and assignments not even that.
//
// Reference-counted; each holds its base object and persistent base without
// owning them (the persistent base frees the providers with its base
// object). Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/GestionnaireArticlesInitiaux.h"
#include "platform/Texte.h"

class TBaseXiUtilisateurs;
class TNetBase;
class TXiProfilServeur;

// The two steps of a users-base provider (the rows every users base holds,
// then the product's own), run in order by the data core's creation step;
// both do nothing here. The first is named apart from the data core's step
// that runs it.
class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
  MK_CLASSE(TGestionnaireArticlesInitiauxUTI);

 public:
  TGestionnaireArticlesInitiauxUTI(TBaseXiUtilisateurs* ABase, TNetBase* ANetBase);

  virtual void CreerArticlesCommuns(bool ALectureSeule);
  virtual void CreerArticlesProduit(bool ALectureSeule);

  // The data core's step: the two above with the read-only state of the
  // persistent base.
  void CreerArticlesInitiaux(bool AFlag) final;
  // Whether the persistent base is open read-only.
  bool LectureSeule() const;

 protected:
  TBaseXiUtilisateurs* FBase;
  TNetBase* FNetBase;
};

class TGestionnaireProfilsServeursInitiauxMonoProfil : public TGestionnaireArticlesInitiauxUTI {
  MK_CLASSE(TGestionnaireProfilsServeursInitiauxMonoProfil);

 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  // "MonoProfil", TCP port "49500", looked up by name; it becomes the
  // table's single profile.
  void CreerArticlesCommuns(bool ALectureSeule) override;
};

class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  MK_CLASSE(TGestionnaireUtilisateursInitiaux);

 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  // The supervisor ("SPR") and the guest ("INV"), looked up by kind; they
  // become the table's supervisor and guest, protected.
  void CreerArticlesCommuns(bool ALectureSeule) override;
};

class TGestionnaireUtilisateursInitiauxVLM : public TGestionnaireUtilisateursInitiaux {
  MK_CLASSE(TGestionnaireUtilisateursInitiauxVLM);

 public:
  using TGestionnaireUtilisateursInitiaux::TGestionnaireUtilisateursInitiaux;
  // Not read-only: "CPE" ("CE") when no standard user exists; then the
  // others, looked up by login.
  void CreerArticlesProduit(bool ALectureSeule) override;
};

class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  MK_CLASSE(TGestionnaireGroupesUtilisateursInitiaux);

 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  // "Administration", GA_Admin, rights 1 to 255, looked up by authorisation
  // then by name; the table's administration group, protected.
  void CreerArticlesCommuns(bool ALectureSeule) override;
};

class TGestionnaireGroupesUtilisateursInitiauxVLM : public TGestionnaireGroupesUtilisateursInitiaux {
  MK_CLASSE(TGestionnaireGroupesUtilisateursInitiauxVLM);

 public:
  using TGestionnaireGroupesUtilisateursInitiaux::TGestionnaireGroupesUtilisateursInitiaux;
  // Then the product's groups (GA_Modif, DroitsGroupeProduit), by name.
  void CreerArticlesCommuns(bool ALectureSeule) override;
};

class TGestionnaireAffectationsUtilisateursInitiauxMonoProfil : public TGestionnaireArticlesInitiauxUTI {
  MK_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxMonoProfil);

 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  // The supervisor and the guest in "Administration" on the single profile.
  void CreerArticlesCommuns(bool ALectureSeule) override;

 protected:
  // The user named AUtilisateur in the group named AGroupe on the single
  // profile, unless one of the three is missing or the user already has a
  // group there.
  void Affecter(const Chaine& AUtilisateur, const Chaine& AGroupe, bool ALectureSeule);
};

class TGestionnaireAffectationsUtilisateursInitiauxVLM : public TGestionnaireAffectationsUtilisateursInitiauxMonoProfil {
  MK_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxVLM);

 public:
  using TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::TGestionnaireAffectationsUtilisateursInitiauxMonoProfil;
  void CreerArticlesProduit(bool ALectureSeule) override;
};

namespace GestionnairesArticlesInitiauxUTI {
// The rights set (32 bytes: bit n of byte n / 8 for right n) of a product
// group by its name (the table of the product's groups; any other name:
// every right 1 to 255).
std::vector<uint8_t> DroitsGroupeProduit(const Chaine& ANom);
// Every right 1 to 255.
std::vector<uint8_t> TousLesDroits();
// The profile named "MonoProfil" in ATable, 0 when none.
uint32_t NumeroMonoProfil(TXiProfilServeur* ATable);
}  // namespace GestionnairesArticlesInitiauxUTI
