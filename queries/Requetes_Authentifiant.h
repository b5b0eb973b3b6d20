#pragma once
// TRequetesAuthentifiant: the credentials (login and password rows) of one
// population of people: finds them, reads them, and makes new logins and
// initial passwords that are unique in the base. The six person-kind classes
// (pupils, guardians, teachers, staff, internship supervisors, inspectors)
// supply the three operations that read their people table; this class is never
// instantiated itself. Nothing here changes the base: callers store what they
// compute. The tables are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

class TXiAuthentifiant;
struct TypeAuthentifiant;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;
enum TypeGenreAuthentifiant : uint8_t;
enum TypeGenreConnexion : uint8_t;

// How a login is computed from a person: from the name (completed by the first
// name), from three letters of the name and two of the first name, or at
// random.
enum TypeModeCalculLogin : uint8_t { MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire };
MK_TYPEINFO_ENUMERATION(TypeModeCalculLogin, u"MCL_Nom", u"MCL_3LettresNomEt2LettresPrenom", u"MCL_Aleatoire");

class TRequetesAuthentifiant : public TRequetesXi {
  MK_CLASSE(TRequetesAuthentifiant);

 public:
  TRequetesAuthentifiant(TXiAuthentifiant* AAuthentifiants, TypeGenreConnexion AGenreConnexion);

  // ---- What each population supplies The person's credential of that kind; 0
  // when the person does not exist or has no credential of that kind.
  virtual uint32_t NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre) = 0;
  // The one person whose credential field of that kind holds the credential; 0
  // unless exactly one does.
  virtual uint32_t IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) = 0;
  // Raises the table's EExceptionArticleInexistant when the person does not
  // exist.
  virtual void NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) = 0;

  // ---- New logins A login for that kind, unique in the base: from the name
  // and first name for the system's own login, random for the digital
  // workspace, empty for CAS, from the name alone for the sibling grade book.
  // ANumeroIndividu (or 0) is the person it is for: its own credential is not a
  // collision. Raises Exception "Impossible de générer un identifiant unique."
  // when every numbered variant of the login is taken.
  void GenererIdentifiant(const Chaine& ANom, const Chaine& APrenom, TypeGenreAuthentifiant AGenre,
                          uint32_t ANumeroIndividu, TypeLoginCrypte& ALogin);
  // A login for the person computed by AMode from the person's names.
  void GenererIdentifiantIndividu(uint32_t ANumeroIndividu, TypeModeCalculLogin AMode, TypeGenreAuthentifiant AGenre,
                                  TypeLoginCrypte& ALogin);

  // ---- Who uses a login True when a credential of that kind, of any
  // population, other than ANumeroAuthentifiantAIgnorer (or 0), holds the
  // login.
  bool IdentifiantExiste(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                         uint32_t ANumeroAuthentifiantAIgnorer);
  // True when a credential of this population and that kind holds the login and
  // is not the person's own; ANumeroAuthentifiant receives the credential found
  // (0 when none).
  bool IdentifiantUtiliseParAutrui(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                   uint32_t ANumeroIndividu, uint32_t& ANumeroAuthentifiant);
  bool IdentifiantDisponible(TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin, uint32_t ANumeroIndividu);
  // As IdentifiantUtiliseParAutrui; ANumeroIndividu receives the person owning
  // the credential found, 0 when the login is free.
  bool IndividuUtilisantIdentifiant(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                    uint32_t ANumeroIndividuAIgnorer, uint32_t& ANumeroIndividu);
  uint32_t IndividuDIdentifiantSelonGenre(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre);
  uint32_t IndividuDIdentifiant(const TypeLoginCrypte& ALogin);
  uint32_t IndividuDIdentifiantENT(const TypeLoginCrypte& ALogin);
  uint32_t IndividuDIdentifiantCAS(const TypeLoginCrypte& ALogin);

  // ---- A person's credentials The person's credential row of that kind; when
  // there is none, the table's defaults with that kind and this population.
  void AuthentifiantSelonGenre(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre,
                               TypeAuthentifiant& AAuthentifiant);
  void AuthentifiantPropre(uint32_t ANumeroIndividu, TypeAuthentifiant& AAuthentifiant);
  void AuthentifiantENT(uint32_t ANumeroIndividu, TypeAuthentifiant& AAuthentifiant);
  void AuthentifiantCAS(uint32_t ANumeroIndividu, TypeAuthentifiant& AAuthentifiant);
  void AuthentifiantTessarin(uint32_t ANumeroIndividu, TypeAuthentifiant& AAuthentifiant);
  void IdentifiantSelonGenre(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin);
  void IdentifiantPropre(uint32_t ANumeroIndividu, TypeLoginCrypte& ALogin);
  void IdentifiantENT(uint32_t ANumeroIndividu, TypeLoginCrypte& ALogin);
  void IdentifiantCAS(uint32_t ANumeroIndividu, TypeLoginCrypte& ALogin);
  void MotDePasseSelonGenre(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre, TypeMotDePasseCrypte& AMotDePasse);
  void MotDePassePropre(uint32_t ANumeroIndividu, TypeMotDePasseCrypte& AMotDePasse);
  void MotDePasseTessarin(uint32_t ANumeroIndividu, TypeMotDePasseCrypte& AMotDePasse);
  bool MasquerMotDePassePropre(uint32_t ANumeroIndividu);
  // The own password, or "*****" when it is hidden.
  void MotDePassePropreAffichable(uint32_t ANumeroIndividu, TypeMotDePasseCrypte& AMotDePasse);
  // The credential exists, is a CAS one and has a login.
  bool EstAuthentifiantCASRenseigne(uint32_t ANumeroAuthentifiant);

  // ---- New passwords 6 random characters for the system's own login, empty
  // for the other kinds.
  void MotDePasseInitial(TypeGenreAuthentifiant AGenre, TypeMotDePasseCrypte& AMotDePasse);
  // 12 random characters.
  void MotDePasseFort(TypeMotDePasseCrypte& AMotDePasse);
  // ANombreCaracteres random letters and digits, none repeated.
  void ChaineAleatoire(int32_t ANombreCaracteres, TypeMotDePasseCrypte& AMotDePasse);

  TXiAuthentifiant* Authentifiants() const { return FAuthentifiants; }
  TypeGenreConnexion GenreConnexion() const { return FGenreConnexion; }

 private:
  // ABase, then ABase followed by 1 to 1000, the first that no other credential
  // of the kind holds.
  void RendreIdentifiantUnique(const Chaine& ABase, TypeGenreAuthentifiant AGenre, uint32_t ANumeroIndividu,
                               TypeLoginCrypte& ALogin);
  void IdentifiantNom(TypeGenreAuthentifiant AGenre, const Chaine& ANom, const Chaine& APrenom,
                      uint32_t ANumeroIndividu, TypeLoginCrypte& ALogin);
  void IdentifiantNomPrenom(TypeGenreAuthentifiant AGenre, const Chaine& ANom, const Chaine& APrenom,
                            uint32_t ANumeroIndividu, TypeLoginCrypte& ALogin);
  void IdentifiantAleatoire(TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin);

  TXiAuthentifiant* FAuthentifiants;
  TypeGenreConnexion FGenreConnexion;
};
