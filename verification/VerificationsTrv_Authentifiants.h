#pragma once
// The school layer's credentials (TXiAuthentifiant): each credential row
// belongs to exactly one field of one person (pupil, teacher, staff member,
// guardian, internship master, inspector).
//
// TDuplicateurAuthentifiant gives every person that shares one credential a
// credential of its own: each is first detached by its table's service
// (a new initial credential, or none for CAS), the shared row is deleted,
// then its login and password are carried over to each person, a plain
// login made unique by appending a counter to the working copy's login
// ("DUPONT", "DUPONT1", "DUPONT12"). Logins and passwords travel to the
// services only as the hexadecimal text of their scrambled fields; no copy
// of them is written to a trace, a journal or a report, and the copies the
// split makes are wiped when it ends. A login that cannot be made unique
// (refused for another reason than an already used login, no suffix that
// still fits the field, or 1,000 refused suffixes) leaves that person with
// the initial credential the service gave him, and is reported.
//
// The checks of the credentials table: one referring field per credential,
// values within their ranges, a population that matches the person's
// table. The own reference correctors of the persons' credential fields
// give the person a fresh credential instead of clearing the field.
// The split and its login loop are built in
// VerificationsTrv_AuthentifiantsDuplication.cpp. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "verification/CorrecteurArticle.h"
#include "verification/VerificationUnitaire.h"

class TBaseXiTrv;
struct TypeAuthentifiant;
struct TypeLoginCrypte;
enum TypeGenreAuthentifiant : uint8_t;
enum TypeGenreConnexion : uint8_t;

namespace VerificateurTrv_Authentifiant {

// How a run of the login loop ended.
enum class TypeIssueBoucleLogin : uint8_t {
  Reussie,           // the call went through
  RefusAutre,        // refused for another reason than a login in use
  SansSuffixeLibre,  // the login with the next counter no longer fits the field
  EssaisEpuises,     // cNombreMaximumEssaisLogin suffixes refused
};

// The suffixes one run of the loop may try.
constexpr uint32_t cNombreMaximumEssaisLogin = 1000;

// Calls AAppel until it goes through. After a refusal, only when
// ARefusLoginUtilise answers True (the login of ALogin is held by another
// credential) is the counter ACompteur raised by 1 and appended ("%s%d") to
// ALogin's text, and the call made again; ALogin and ACompteur keep what was
// last tried. Neither changes when the grown login would not fit the field.
TypeIssueBoucleLogin BoucleLogin(TypeLoginCrypte& ALogin, uint32_t& ACompteur, const std::function<void()>& AAppel,
                                 const std::function<bool()>& ARefusLoginUtilise);

}  // namespace VerificateurTrv_Authentifiant

class TDuplicateurAuthentifiant {
 public:
  TDuplicateurAuthentifiant();
  ~TDuplicateurAuthentifiant();
  TDuplicateurAuthentifiant(const TDuplicateurAuthentifiant&) = delete;
  TDuplicateurAuthentifiant& operator=(const TDuplicateurAuthentifiant&) = delete;

  // Splits the credential ANumeroAuthentifiant of ABaseXiTrv (nothing when
  // it does not exist). The refusals of the services are not raised: a
  // person they leave out keeps what he had, and the logins that could
  // not be carried over are listed in Echecs.
  void DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant, TBaseXiTrv* ABaseXiTrv);
  // The logins the last split could not carry over, one line each, naming
  // the person's table and number (never the login); nil when none.
  IPtr<IErreur> Echecs() const { return FEchecs; }

 private:
  // Person table class -> person number -> kind of his reference.
  using TDictionnaireGenre = std::map<Chaine, std::unique_ptr<std::map<uint32_t, TypeGenreAuthentifiant>>>;
  // Person table class -> the persons of that table that refer to it.
  using TDictionnaireReferencant = std::map<Chaine, std::vector<uint32_t>>;

  void Collecter();
  void Copier();
  void Echec(const Chaine& AMessage);

  std::unique_ptr<TypeAuthentifiant> FAuthentifiant;
  TBaseXiTrv* FBaseXiTrv = nullptr;  // not owned
  TDictionnaireGenre FDictionnaireGenre;
  TDictionnaireReferencant FDictionnaireReferencant;
  uint32_t FNumeroAuthentifiant = 0;
  IPtr<IErreur> FEchecs;
};

// "Article est trop référencé !!! ..." when more than one article refers to
// the credential, "Article n'est pas référencé !!!" when none. Correction:
// none, the credential is deleted (IServiceAuthentifiant.Supprimer); more
// than one, it is split; the stop flag is raised in both cases and lowered
// for one. A split that left logins behind answers them.
class TVerificateurUnSeulReferencementDeAuthentifiant : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurUnSeulReferencementDeAuthentifiant);

 public:
  TVerificateurUnSeulReferencementDeAuthentifiant();
  ~TVerificateurUnSeulReferencementDeAuthentifiant() override;
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

 private:
  uint32_t FNbreReferencants = 0;
  std::unique_ptr<TDuplicateurAuthentifiant> FDuplicateur;
};

// "Auhtentifiant avec valeurs incohérentes": a kind, a population or a
// password origin out of its range, or a password date later than now plus
// 365,000 days. The repair resets the origin (TMMDP_Initialisation) and the
// date (now); a kind or population out of range fails again, and the
// credential is then deleted through IServiceAuthentifiant.Supprimer, which
// gives its holder a new initial credential first (the table alone refuses
// to delete a credential someone holds).
class TVerificateurCoherenceAuthentifiant : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurCoherenceAuthentifiant);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// "Auhtentifiant incorrecte (GenreConnexion)" when the one person that
// refers to the credential is of a table whose population differs; the
// repair writes that population.
class TVerificateurTestCoherenceGenreConnexionDeAuthentifiant : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurTestCoherenceGenreConnexionDeAuthentifiant);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;

 private:
  TypeGenreConnexion FGenreConnexionValid{};
};

// The own correctors of the credential fields of the persons. Each answers
// "Modification article effectuée", or "Modification article impossible"
// when its service refuses (or the base has none).
//
// Pupils, inspectors, internship masters, staff: NumeroAuthentifiant gets a
// new initial credential of the plain kind, NumeroAuthentifiantENT one of
// the workspace kind (the table's AffecterAuthentifiantInitialDeGenre);
// another field is left alone, without message.
class TCorrecteurAuthentifiantDePersonne : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurAuthentifiantDePersonne);

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;

 protected:
  // The table's service call; raises on refusal.
  virtual void AffecterInitial(uint32_t ANumeroArticle, TypeGenreAuthentifiant AGenre) = 0;
};

class TCorrecteurAuthentifiantDEleve : public TCorrecteurAuthentifiantDePersonne {
  MK_CLASSE(TCorrecteurAuthentifiantDEleve);

 public:
  using TCorrecteurAuthentifiantDePersonne::TCorrecteurAuthentifiantDePersonne;

 protected:
  void AffecterInitial(uint32_t ANumeroArticle, TypeGenreAuthentifiant AGenre) override;
};

class TCorrecteurAuthentifiantDInspecteur : public TCorrecteurAuthentifiantDePersonne {
  MK_CLASSE(TCorrecteurAuthentifiantDInspecteur);

 public:
  using TCorrecteurAuthentifiantDePersonne::TCorrecteurAuthentifiantDePersonne;

 protected:
  void AffecterInitial(uint32_t ANumeroArticle, TypeGenreAuthentifiant AGenre) override;
};

class TCorrecteurAuthentifiantDeMaitreDeStage : public TCorrecteurAuthentifiantDePersonne {
  MK_CLASSE(TCorrecteurAuthentifiantDeMaitreDeStage);

 public:
  using TCorrecteurAuthentifiantDePersonne::TCorrecteurAuthentifiantDePersonne;

 protected:
  void AffecterInitial(uint32_t ANumeroArticle, TypeGenreAuthentifiant AGenre) override;
};

class TCorrecteurAuthentifiantDePersonnel : public TCorrecteurAuthentifiantDePersonne {
  MK_CLASSE(TCorrecteurAuthentifiantDePersonnel);

 public:
  using TCorrecteurAuthentifiantDePersonne::TCorrecteurAuthentifiantDePersonne;

 protected:
  void AffecterInitial(uint32_t ANumeroArticle, TypeGenreAuthentifiant AGenre) override;
};

// Teachers and guardians: one call per class, whatever the field.
class TCorrecteurAuthentifiantParAppel : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurAuthentifiantParAppel);

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;

 protected:
  virtual void Appeler(uint32_t ANumeroArticle) = 0;
};

// The teacher's AffecterAuthentifiantInitialDeGenre with GAut_Tarvik.
class TCorrecteurAuthentifiantDeProfesseur : public TCorrecteurAuthentifiantParAppel {
  MK_CLASSE(TCorrecteurAuthentifiantDeProfesseur);

 public:
  using TCorrecteurAuthentifiantParAppel::TCorrecteurAuthentifiantParAppel;

 protected:
  void Appeler(uint32_t ANumeroArticle) override;
};

// ... with GAut_ENT.
class TCorrecteurAuthentifiantENTDeProfesseur : public TCorrecteurAuthentifiantParAppel {
  MK_CLASSE(TCorrecteurAuthentifiantENTDeProfesseur);

 public:
  using TCorrecteurAuthentifiantParAppel::TCorrecteurAuthentifiantParAppel;

 protected:
  void Appeler(uint32_t ANumeroArticle) override;
};

// ... with GAut_Tessarin.
class TCorrecteurAuthentifiantTessarinDeProfesseur : public TCorrecteurAuthentifiantParAppel {
  MK_CLASSE(TCorrecteurAuthentifiantTessarinDeProfesseur);

 public:
  using TCorrecteurAuthentifiantParAppel::TCorrecteurAuthentifiantParAppel;

 protected:
  void Appeler(uint32_t ANumeroArticle) override;
};

// The guardian's AffecterAuthentifiantParDefaut.
class TCorrecteurAuthentifiantDeResponsable : public TCorrecteurAuthentifiantParAppel {
  MK_CLASSE(TCorrecteurAuthentifiantDeResponsable);

 public:
  using TCorrecteurAuthentifiantParAppel::TCorrecteurAuthentifiantParAppel;

 protected:
  void Appeler(uint32_t ANumeroArticle) override;
};

// The guardian's AffecterAuthentifiantENTParDefaut.
class TCorrecteurAuthentifiantENTDeResponsable : public TCorrecteurAuthentifiantParAppel {
  MK_CLASSE(TCorrecteurAuthentifiantENTDeResponsable);

 public:
  using TCorrecteurAuthentifiantParAppel::TCorrecteurAuthentifiantParAppel;

 protected:
  void Appeler(uint32_t ANumeroArticle) override;
};

// Registers the three checks and the nine correctors under their class
// names (TRegistreVerification).
void EnregistrerVerificationsAuthentifiants();
