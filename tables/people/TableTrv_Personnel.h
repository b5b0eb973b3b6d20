#pragma once
// The establishment's non-teaching staff: function, authorisation profile,
// logins, contact details and the state of the link with a user of the users
// base. Five predefined members (head, school-life adviser, social worker,
// supervisor, disciplinary council) are found or created by the
// initial-articles manager after each read of the base, one per origin; every
// member, predefined or not, may be modified and deleted. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiAuthentifiant;
class TXiAutorisationPersonnel;
class TXiCivilite;
class TXiCoordonnees;
class TXiCopieUtilisateur;
class TXiFonctionPersonnel;
class TXiLiveEdu;
struct TypeAutorisationPersonnel;
struct TypeCoordonnees;
struct TypeLoginCrypte;

enum TypeOrigineCreationPersonnel : uint8_t {
  OCPe_Utilisateur,
  OCPe_Expl_ChefDEtab,
  OCPe_Expl_CPE,
  OCPe_Expl_AssSociale,
  OCPe_Expl_Surveillant,
  OCPe_Expl_ConseilDiscipline,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationPersonnel, u"OCPe_Utilisateur", u"OCPe_Expl_ChefDEtab", u"OCPe_Expl_CPE",
                        u"OCPe_Expl_AssSociale", u"OCPe_Expl_Surveillant", u"OCPe_Expl_ConseilDiscipline");

enum TypeEtatLienUtilisateur : uint8_t { ELU_NonDetermine, ELU_Etabli, ELU_Aucun, ELU_Desynchronise };
MK_TYPEINFO_ENUMERATION(TypeEtatLienUtilisateur, u"ELU_NonDetermine", u"ELU_Etabli", u"ELU_Aucun",
                        u"ELU_Desynchronise");

struct TypePersonnel {
  uint32_t Ident;
  TypeOrigineCreationPersonnel OrigineCreation;
  uint32_t NumeroCivilite;  // 0 for none
  Chaine Nom;
  Chaine Prenom;
  uint32_t NumeroFonction;          // 0 for none
  uint32_t NumeroAuthentifiant;     // the member's own login, required
  uint32_t NumeroAuthentifiantENT;  // the digital-workspace login, required
  uint32_t NumeroAuthentifiantCAS;  // 0 for none
  uint32_t NumeroCoordonnees;       // 0 for none
  uint32_t NumeroAutorisation;      // 0 for none
  Boolean AutoriseSanction;
  Boolean PresidentConseil;
  Boolean DestinataireInfosGenerales;
  Boolean DestinataireInfosParent;
  Boolean EstExtrait;
  uint32_t NumeroLiveEdu;           // 0 for none
  uint32_t NumeroCopieUtilisateur;  // 0 for none
  TypeEtatLienUtilisateur EtatLienUtilisateur;
};
MK_TYPEINFO_RECORD(TypePersonnel, MK_CHAMP(TypePersonnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonnel, OrigineCreation, &TypeInfo_TypeOrigineCreationPersonnel),
                   MK_CHAMP(TypePersonnel, NumeroCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonnel, Nom, &TypeInfo_String), MK_CHAMP(TypePersonnel, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypePersonnel, NumeroFonction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonnel, NumeroAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonnel, NumeroAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonnel, NumeroAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonnel, NumeroCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonnel, NumeroAutorisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonnel, AutoriseSanction, &TypeInfo_Boolean),
                   MK_CHAMP(TypePersonnel, PresidentConseil, &TypeInfo_Boolean),
                   MK_CHAMP(TypePersonnel, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypePersonnel, DestinataireInfosParent, &TypeInfo_Boolean),
                   MK_CHAMP(TypePersonnel, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypePersonnel, NumeroLiveEdu, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonnel, NumeroCopieUtilisateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonnel, EtatLienUtilisateur, &TypeInfo_TypeEtatLienUtilisateur));
MK_DECLARER_ARTICLE(TypePersonnel);

class TXiPersonnel_Base : public TXiClientServeur<TypePersonnel> {
  MK_CLASSE(TXiPersonnel_Base);

 public:
  TXiPersonnel_Base(TXiAuthentifiant* AAuthentifiants, TXiAutorisationPersonnel* AAutorisations,
                    TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees, TXiCopieUtilisateur* ACopiesUtilisateurs,
                    TXiFonctionPersonnel* AFonctions, TXiLiveEdu* ALiveEdu);

  void DeclarerReferences() override;
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypePersonnel& AArticle) = 0;

  // The member with exactly these names, 0 when none.
  uint32_t GetNumeroPersonnel(const Chaine& ANom, const Chaine& APrenom);
  // The predefined member of that origin; 0 for OCPe_Utilisateur, an origin
  // outside the enumeration, or when the base has none.
  uint32_t GetNumeroPersonnelDOrigine(TypeOrigineCreationPersonnel AOrigine);
  // The members pointing to that row, in index order.
  TypeListeCardinal GetPersonnelsDAuthentifiant(uint32_t ANumeroAuthentifiant);
  TypeListeCardinal GetPersonnelsDAuthentifiantCAS(uint32_t ANumeroAuthentifiant);
  TypeListeCardinal GetPersonnelsDAuthentifiantENT(uint32_t ANumeroAuthentifiant);
  TypeListeCardinal GetPersonnelsDAutorisation(uint32_t ANumeroAutorisation);
  TypeListeCardinal GetPersonnelsDeCivilite(uint32_t ANumeroCivilite);
  TypeListeCardinal GetPersonnelsDeCoordonnees(uint32_t ANumeroCoordonnees);

  TXiAuthentifiant* FAuthentifiants;
  TXiAutorisationPersonnel* FAutorisations;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
  TXiCopieUtilisateur* FCopiesUtilisateurs;
  TXiFonctionPersonnel* FFonctions;
  TXiLiveEdu* FLiveEdu;
  TIndexComparaison<TypePersonnel>* FIndexNomPrenom;                         // 1, unique
  TIndexComparaison<TypePersonnel>* FIndexFonctionNomPrenom;                 // 2
  TIndexComparaison<TypePersonnel>* FIndexExtraitNomPrenom;                  // 3
  TIndexComparaison<TypePersonnel>* FIndexSanctionFonctionNomPrenom;         // 4
  TIndexComparaison<TypePersonnel>* FIndexOrigineCreation;                   // 5, conditional
  TIndexComparaison<TypePersonnel>* FIndexAuthentifiant;                     // 6
  TIndexComparaison<TypePersonnel>* FIndexAuthentifiantCAS;                  // 7
  TIndexComparaison<TypePersonnel>* FIndexAuthentifiantENT;                  // 8
  TIndexComparaison<TypePersonnel>* FIndexAutorisation;                      // 9
  TIndexComparaison<TypePersonnel>* FIndexCivilite;                          // 10
  TIndexComparaison<TypePersonnel>* FIndexCoordonnees;                       // 11
  TIndexComparaison<TypePersonnel>* FIndexCopieUtilisateur;                  // 12
  TIndexComparaison<TypePersonnel>* FIndexLiveEdu;                           // 13
};

class TXiPersonnel : public TXiPersonnel_Base {
  MK_CLASSE(TXiPersonnel);

 public:
  TXiPersonnel(TXiAuthentifiant* AAuthentifiants, TXiAutorisationPersonnel* AAutorisations, TXiCivilite* ACivilites,
               TXiCoordonnees* ACoordonnees, TXiCopieUtilisateur* ACopiesUtilisateurs, TXiFonctionPersonnel* AFonctions,
               TXiLiveEdu* ALiveEdu);

  // modeUnique for the origins 1 to 5, modeNonIndexe for members made by
  // users.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypePersonnel& AArticle) override;
  // Made by a user, the profile table's default profile, general
  // information received, everything else 0, empty or False. The logins
  // must be set before creation.
  void InitialiserArticle(TypePersonnel& AArticle) override;
  using TXiPersonnel_Base::InitialiserArticle;
  // The number of distinct members of GetPersonnelsDeVille.
  virtual int32_t NbPersonnelsDeVille(uint32_t ANumeroVille);

  // The member's profile; a cleared record (every right False) when the
  // number designates no member or the member's profile does not exist.
  void GetAutorisation(uint32_t ANumero, TypeAutorisationPersonnel& AAutorisation);
  // The member's contact record, or the contact table's defaults of a new
  // row when the member has none. A number that designates no member raises
  // EExceptionArticleInexistant.
  void GetCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees);
  // Fields of GetCoordonnees (same failure).
  uint32_t GetNumeroVille(uint32_t ANumero);
  bool EstEmailAutorise(uint32_t ANumero);
  bool EstCourrierPapierAutorise(uint32_t ANumero);
  Chaine GetEmail(uint32_t ANumero);
  // An existing member who asks for parents' information and whose function
  // is of a parents' information genre.
  bool EstDestinataireInfosParent(uint32_t ANumero);
  bool PeutRecevoirMailParents(uint32_t ANumero);
  // An existing member whose function exists and is of a parents'
  // information genre.
  bool AFonctionInfosParents(uint32_t ANumero);
  // The first member (number order) holding the staff login of that
  // encrypted login, 0 when none.
  uint32_t GetNumeroPersonnelDeLogin(const TypeLoginCrypte& ALogin);
  // The members named exactly by the trimmed names.
  TypeListeCardinal GetPersonnelsDeNomPrenom(const Chaine& ANom, const Chaine& APrenom);
  // The members (number order) whose names, without blanks and hyphens,
  // equal the given ones ignoring case and diacritics.
  TypeListeCardinal GetPersonnelsDeNomPrenomTolerant(const Chaine& ANom, const Chaine& APrenom);
  // The members (number order) whose GetNumeroVille is ANumeroVille.
  TypeListeCardinal GetPersonnelsDeVille(uint32_t ANumeroVille);
  // The own logins of the members whose e-mail equals AEmail ignoring case.
  TypeEnsembleCardinal GetAuthentifiantsDEmail(const Chaine& AEmail);
};
