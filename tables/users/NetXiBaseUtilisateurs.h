#pragma once
// The stored tables of the users base: one per in-memory table, each with
// its stored record type (written by the typed serialiser of stored records
// as every stored table's, each field at its own width, each article
// preceded by its canary word), the two conversions between the stored
// record and the in-memory article, and the class-level instanciator that
// registers it in a single-file base. The users and groups of data
// older than 3.0.1 are read with their older stored records (without the
// LiveEdu ident). References travel as idents and are turned back into
// article numbers on reading. The byte layout is written down in
// tables/users/format-base-utilisateurs.md.
//
// The stored tables are created and freed by their persistent base. Main
// thread only.
#include <cstdint>

#include "datacore/Article.h"
#include "datacore/NetBaseMonoFichier.h"
#include "tables/communication/GestionNetTableLiveEdu.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

class TBaseXiUtilisateurs;

// ---- Stored records

struct TypeNetGroupeUtilisateursAvant_3_0_1 {
  uint32_t Ident;
  Chaine Nom;
  uint32_t Autorisations;
  TypeDroitsGroupeUtilisateurs Droits;
  Boolean DeconnexionAuto;
  uint32_t DelaiDeconnexion;
};
MK_TYPEINFO_RECORD(TypeNetGroupeUtilisateursAvant_3_0_1,
                   MK_CHAMP(TypeNetGroupeUtilisateursAvant_3_0_1, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeUtilisateursAvant_3_0_1, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetGroupeUtilisateursAvant_3_0_1, Autorisations, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeUtilisateursAvant_3_0_1, Droits, &TypeInfo_TypeDroitsGroupeUtilisateurs),
                   MK_CHAMP(TypeNetGroupeUtilisateursAvant_3_0_1, DeconnexionAuto, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupeUtilisateursAvant_3_0_1, DelaiDeconnexion, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeNetGroupeUtilisateursAvant_3_0_1);

struct TypeNetGroupeUtilisateurs {
  uint32_t Ident;
  Chaine Nom;
  uint32_t Autorisations;
  TypeDroitsGroupeUtilisateurs Droits;
  Boolean DeconnexionAuto;
  uint32_t DelaiDeconnexion;
  uint32_t IdentLiveEdu;
};
MK_TYPEINFO_RECORD(TypeNetGroupeUtilisateurs, MK_CHAMP(TypeNetGroupeUtilisateurs, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeUtilisateurs, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetGroupeUtilisateurs, Autorisations, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeUtilisateurs, Droits, &TypeInfo_TypeDroitsGroupeUtilisateurs),
                   MK_CHAMP(TypeNetGroupeUtilisateurs, DeconnexionAuto, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupeUtilisateurs, DelaiDeconnexion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeUtilisateurs, IdentLiveEdu, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeNetGroupeUtilisateurs);

// Twenty integers kept in the stored profile for the main server's later
// use: written as zeros, never interpreted.
using TypeReserveProfilServeur = int32_t[20];
MK_TYPEINFO_TABLEAU_STATIQUE(TypeReserveProfilServeur, &TypeInfo_Integer, nullptr);

struct TypeNetProfilServeur {
  uint32_t Ident;
  Chaine Nom;
  Chaine PortTcpEcoute;
  Chaine BaseAssociee;
  Chaine PosteHote;
  // The IPv4 address of the host, as the socket address holds it.
  int32_t AdresseHote;
  TypeReserveProfilServeur Reserve;
  Boolean Iconifier;
  Boolean DemarrerEnService;
};
MK_TYPEINFO_RECORD(TypeNetProfilServeur, MK_CHAMP(TypeNetProfilServeur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfilServeur, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfilServeur, PortTcpEcoute, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfilServeur, BaseAssociee, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfilServeur, PosteHote, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfilServeur, AdresseHote, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetProfilServeur, Reserve, &TypeInfo_TypeReserveProfilServeur),
                   MK_CHAMP(TypeNetProfilServeur, Iconifier, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfilServeur, DemarrerEnService, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeNetProfilServeur);

struct TypeNetUtilisateurAvant_3_0_1 {
  uint32_t Ident;
  uint32_t GenreUtilisateur;
  Chaine NomUtilisateur;
  // The scrambled login (68 bytes) as 136 hexadecimal characters.
  Chaine LoginUtilisateurHexa;
  // The scrambled password (28 bytes) as 56 hexadecimal characters.
  Chaine MotDePasseHexa;
  Boolean MDPModifiable;
  Boolean AdminPotentiel;
  Chaine Email;
  Chaine IdentifiantLDAP;
};
MK_TYPEINFO_RECORD(TypeNetUtilisateurAvant_3_0_1, MK_CHAMP(TypeNetUtilisateurAvant_3_0_1, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetUtilisateurAvant_3_0_1, GenreUtilisateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetUtilisateurAvant_3_0_1, NomUtilisateur, &TypeInfo_String),
                   MK_CHAMP(TypeNetUtilisateurAvant_3_0_1, LoginUtilisateurHexa, &TypeInfo_String),
                   MK_CHAMP(TypeNetUtilisateurAvant_3_0_1, MotDePasseHexa, &TypeInfo_String),
                   MK_CHAMP(TypeNetUtilisateurAvant_3_0_1, MDPModifiable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetUtilisateurAvant_3_0_1, AdminPotentiel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetUtilisateurAvant_3_0_1, Email, &TypeInfo_String),
                   MK_CHAMP(TypeNetUtilisateurAvant_3_0_1, IdentifiantLDAP, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeNetUtilisateurAvant_3_0_1);

struct TypeNetUtilisateur {
  uint32_t Ident;
  uint32_t GenreUtilisateur;
  Chaine NomUtilisateur;
  Chaine LoginUtilisateurHexa;
  Chaine MotDePasseHexa;
  Boolean MDPModifiable;
  Boolean AdminPotentiel;
  Chaine Email;
  Chaine IdentifiantLDAP;
  uint32_t IdentLiveEdu;
};
MK_TYPEINFO_RECORD(TypeNetUtilisateur, MK_CHAMP(TypeNetUtilisateur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetUtilisateur, GenreUtilisateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetUtilisateur, NomUtilisateur, &TypeInfo_String),
                   MK_CHAMP(TypeNetUtilisateur, LoginUtilisateurHexa, &TypeInfo_String),
                   MK_CHAMP(TypeNetUtilisateur, MotDePasseHexa, &TypeInfo_String),
                   MK_CHAMP(TypeNetUtilisateur, MDPModifiable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetUtilisateur, AdminPotentiel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetUtilisateur, Email, &TypeInfo_String),
                   MK_CHAMP(TypeNetUtilisateur, IdentifiantLDAP, &TypeInfo_String),
                   MK_CHAMP(TypeNetUtilisateur, IdentLiveEdu, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeNetUtilisateur);

struct TypeNetAffectationUtilisateur {
  uint32_t Ident;
  uint32_t IdentProfilServeur;
  uint32_t IdentUtilisateur;
  uint32_t IdentGroupeUtilisateurs;
};
MK_TYPEINFO_RECORD(TypeNetAffectationUtilisateur, MK_CHAMP(TypeNetAffectationUtilisateur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAffectationUtilisateur, IdentProfilServeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAffectationUtilisateur, IdentUtilisateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAffectationUtilisateur, IdentGroupeUtilisateurs, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeNetAffectationUtilisateur);

// ---- Stored tables

// The marker in front of a control block.
inline constexpr int32_t cMarqueurControleBaseUtilisateurs = 0x01020304;

// The root of the users base's stored tables.
class TNetXiBaseUtilisateurs : public TNetXiMonoFichier {
  MK_CLASSE(TNetXiBaseUtilisateurs);

 public:
  // Keeps ABaseXi as the users base object when it is one.
  TNetXiBaseUtilisateurs(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                         TXiClientServeur_* ATable, TBaseXi* ABaseXi);

  // The signed 32-bit marker 0x01020304, then the table's article count.
  virtual void EcrireControle(IFormatter* AFormatter);
  // The marker (else EExceptionLectureStream "décalage"), then the count,
  // which must be the table's article count (else EExceptionLectureStream
  // "décalage entre nombre d'articles").
  virtual void LireControle(IFormatter* AFormatter);

  TBaseXiUtilisateurs* GetBaseUtilisateurs() const { return FBaseUtilisateurs; }

 protected:
  // The number of the article of AIdent in ATable; an ident the table does
  // not hold gives 0 and adds to AErreur "Article inexistant <class> -
  // IDENT = <ident>" under "Erreur conversion déserialisation <class of
  // this table>". AZeroSansErreur: an ident 0 gives 0 without error.
  uint32_t NumeroDIdent(TXiClientServeur_* ATable, uint32_t AIdent, bool AZeroSansErreur, IPtr<IResultat>& AErreur);
  // The ident of article ANumero of ATable, with the same rules ("Numero =",
  // under "Erreur conversion sérialisation <class>").
  uint32_t IdentDeNumero(TXiClientServeur_* ATable, uint32_t ANumero, bool AZeroSansErreur, IPtr<IResultat>& AErreur);

  TBaseXiUtilisateurs* FBaseUtilisateurs = nullptr;  // not owned

 private:
  // The class name of the in-memory table, for the parents of the errors.
  Chaine NomClasseTableLue() const;
};

// The stored table of one in-memory record type and one stored record type.
template <class TArticleXi, class TStocke>
class TNetXiBaseUtilisateursType : public TNetXiBaseUtilisateurs {
 public:
  using TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs;

  void GetSerialisateur(const TypeOptionsStockage& AOptions, IPtr<ISerialisateurParametre>& ASerialisateur) override {
    ASerialisateur = SerialisateurStocke(TypeInfoArticle<TStocke>, AOptions);
  }
  // Without an in-memory table there is no article to fill.
  void StockeVersArticle(void* AAdresseStocke, void* AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override {
    AErreur.reset();
    if (AArticle == nullptr) return;
    NetVersXi(*static_cast<const TStocke*>(AAdresseStocke), *static_cast<TArticleXi*>(AArticle), AErreur, AGenre);
  }
  void ArticleVersStocke(const void* AArticle, void* AAdresseStocke, IPtr<IResultat>& AErreur, uint32_t ANumero,
                         uint8_t AGenre) override {
    AErreur.reset();
    XiVersNet(*static_cast<const TArticleXi*>(AArticle), *static_cast<TStocke*>(AAdresseStocke), AErreur, ANumero,
              AGenre);
  }

  // A stored record into the article being read.
  virtual void NetVersXi(const TStocke& AStocke, TArticleXi& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) = 0;
  // An article into its stored record (already emptied).
  virtual void XiVersNet(const TArticleXi& AArticle, TStocke& AStocke, IPtr<IResultat>& AErreur, uint32_t ANumero,
                         uint8_t AGenre) = 0;
};

class TNetLiveEduUTI : public TNetXiBaseUtilisateursType<TypeLiveEdu, TypeNetLiveEdu> {
  MK_CLASSE(TNetLiveEduUTI);

 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  void NetVersXi(const TypeNetLiveEdu& AStocke, TypeLiveEdu& AArticle, IPtr<IResultat>& AErreur,
                 uint8_t AGenre) override;
  void XiVersNet(const TypeLiveEdu& AArticle, TypeNetLiveEdu& AStocke, IPtr<IResultat>& AErreur, uint32_t ANumero,
                 uint8_t AGenre) override;
};

// Its control block is the profiles' state block: after the marker and the
// count, for each profile in ascending article number, its ident (unsigned
// 32-bit) and its runtime state Charge and EnService (one byte each), which
// the profile record does not store.
class TNetProfilServeur : public TNetXiBaseUtilisateursType<TypeProfilServeur, TypeNetProfilServeur> {
  MK_CLASSE(TNetProfilServeur);

 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  void NetVersXi(const TypeNetProfilServeur& AStocke, TypeProfilServeur& AArticle, IPtr<IResultat>& AErreur,
                 uint8_t AGenre) override;
  void XiVersNet(const TypeProfilServeur& AArticle, TypeNetProfilServeur& AStocke, IPtr<IResultat>& AErreur,
                 uint32_t ANumero, uint8_t AGenre) override;
  void EcrireControle(IFormatter* AFormatter) override;
  // Each entry whose ident names a profile sets its Charge and EnService
  // (the profile is rewritten by the table's own modification); an entry of
  // an unknown ident is read and dropped.
  void LireControle(IFormatter* AFormatter) override;
};

class TNetUtilisateurAvant_3_0_1 : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_1> {
  MK_CLASSE(TNetUtilisateurAvant_3_0_1);

 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  // NumeroLiveEdu stays 0. A login or password whose hexadecimal text is
  // malformed raises EExceptionDeserialisationArticle: the user is not
  // created and the read goes on.
  void NetVersXi(const TypeNetUtilisateurAvant_3_0_1& AStocke, TypeUtilisateur& AArticle, IPtr<IResultat>& AErreur,
                 uint8_t AGenre) override;
  // The base writes only the current record; this one, if asked, carries
  // the same fields without the LiveEdu ident.
  void XiVersNet(const TypeUtilisateur& AArticle, TypeNetUtilisateurAvant_3_0_1& AStocke, IPtr<IResultat>& AErreur,
                 uint32_t ANumero, uint8_t AGenre) override;
};

class TNetUtilisateur : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateur> {
  MK_CLASSE(TNetUtilisateur);

 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  void NetVersXi(const TypeNetUtilisateur& AStocke, TypeUtilisateur& AArticle, IPtr<IResultat>& AErreur,
                 uint8_t AGenre) override;
  void XiVersNet(const TypeUtilisateur& AArticle, TypeNetUtilisateur& AStocke, IPtr<IResultat>& AErreur,
                 uint32_t ANumero, uint8_t AGenre) override;
};

class TNetGroupeUtilisateursAvant_3_0_1
    : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_3_0_1> {
  MK_CLASSE(TNetGroupeUtilisateursAvant_3_0_1);

 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  // NumeroLiveEdu stays 0.
  void NetVersXi(const TypeNetGroupeUtilisateursAvant_3_0_1& AStocke, TypeGroupeUtilisateurs& AArticle,
                 IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // As for the users: the current record without the LiveEdu ident.
  void XiVersNet(const TypeGroupeUtilisateurs& AArticle, TypeNetGroupeUtilisateursAvant_3_0_1& AStocke,
                 IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetGroupeUtilisateurs : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs> {
  MK_CLASSE(TNetGroupeUtilisateurs);

 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  void NetVersXi(const TypeNetGroupeUtilisateurs& AStocke, TypeGroupeUtilisateurs& AArticle, IPtr<IResultat>& AErreur,
                 uint8_t AGenre) override;
  void XiVersNet(const TypeGroupeUtilisateurs& AArticle, TypeNetGroupeUtilisateurs& AStocke, IPtr<IResultat>& AErreur,
                 uint32_t ANumero, uint8_t AGenre) override;
};

class TNetAffectationUtilisateur
    : public TNetXiBaseUtilisateursType<TypeAffectationUtilisateur, TypeNetAffectationUtilisateur> {
  MK_CLASSE(TNetAffectationUtilisateur);

 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  // An ident 0 counts as an ident the table does not hold.
  void NetVersXi(const TypeNetAffectationUtilisateur& AStocke, TypeAffectationUtilisateur& AArticle,
                 IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void XiVersNet(const TypeAffectationUtilisateur& AArticle, TypeNetAffectationUtilisateur& AStocke,
                 IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// ---- Instanciators: each creates its stored table in ABase (an empty list
// of version numbers: the table exists in every version) and answers it.

class TInstanciateurLiveEdu {
 public:
  static TNetXi* Instancier(TNetBaseMonoFichier* ABase);
};

class TInstanciateurProfilServeur {
 public:
  static TNetXi* Instancier(TNetBaseMonoFichier* ABase);
};

// The older stored record for data below 3.0.1.
class TInstanciateurUtilisateur {
 public:
  static TNetXi* Instancier(TNetBaseMonoFichier* ABase);
};

// The older stored record for data below 3.0.1.
class TInstanciateurGroupeUtilisateurs {
 public:
  static TNetXi* Instancier(TNetBaseMonoFichier* ABase);
};

class TInstanciateurAffectationUtilisateur {
 public:
  static TNetXi* Instancier(TNetBaseMonoFichier* ABase);
};
