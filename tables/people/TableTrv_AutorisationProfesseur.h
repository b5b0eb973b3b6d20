#pragma once
// The teacher permission profiles: what the teachers who hold a profile may
// do in the sibling grade book, in the teacher mode of the client, in the
// teachers' web space and in the timetabling product, their automatic
// disconnection and the tabs published in their web space. The two built-in
// profiles are recognised by their origin and can be neither modified nor
// deleted. Main thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "tables/common/ModeleTableTrv.h"
#include "tables/people/Type_AutorisationModeEnseignant.h"
#include "tables/people/Type_AutorisationTessarin.h"
#include "tables/communication/Type_GenreOngletInternet.h"

// One byte. 0 marks a profile created by a user; 1 and 2 the built-in ones.
enum TypeOrigineCreationAutorisationProfesseur : uint8_t {
  OCAPr_Utilisateur,
  OCAPr_Pre_Profil1,
  OCAPr_Pre_Profil2,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationAutorisationProfesseur, u"OCAPr_Utilisateur", u"OCAPr_Pre_Profil1",
                        u"OCAPr_Pre_Profil2");
static_assert(sizeof(TypeOrigineCreationAutorisationProfesseur) == 1);

// The timetabling product's permissions: its own layout, stored as received.
using TypeAutorisationQel = std::vector<uint8_t>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeAutorisationQel, &TypeInfo_Byte);

struct TypeAutorisationProfesseur {
  uint32_t Ident;
  TypeOrigineCreationAutorisationProfesseur OrigineCreation;
  Chaine Libelle;
  TypeAutorisationTessarin AutTessarin;
  TypeAutorisationModeEnseignant AutModeEnseignant;
  TypeAutorisationModeEnseignant AutInternet;
  TypeAutorisationQel AutQel;
  Boolean DeconnexionAuto;
  uint32_t DelaiDeconnexion;  // inactivity delay before the disconnection
  TypeGenresOngletInternet OngletsPublies;
};
MK_TYPEINFO_RECORD(TypeAutorisationProfesseur, MK_CHAMP(TypeAutorisationProfesseur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAutorisationProfesseur, OrigineCreation,
                            &TypeInfo_TypeOrigineCreationAutorisationProfesseur),
                   MK_CHAMP(TypeAutorisationProfesseur, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeAutorisationProfesseur, AutTessarin, &TypeInfo_TypeAutorisationTessarin),
                   MK_CHAMP(TypeAutorisationProfesseur, AutModeEnseignant, &TypeInfo_TypeAutorisationModeEnseignant),
                   MK_CHAMP(TypeAutorisationProfesseur, AutInternet, &TypeInfo_TypeAutorisationModeEnseignant),
                   MK_CHAMP(TypeAutorisationProfesseur, AutQel, &TypeInfo_TypeAutorisationQel),
                   MK_CHAMP(TypeAutorisationProfesseur, DeconnexionAuto, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationProfesseur, DelaiDeconnexion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAutorisationProfesseur, OngletsPublies, &TypeInfo_TypeGenresOngletInternet));
MK_DECLARER_ARTICLE(TypeAutorisationProfesseur);

// The first nine competence permissions (SaisirCompetences to
// SaisirPilierPerso), in the order of their fields.
using TypeSaisiesCompetence = std::array<Boolean, 9>;

class TXiAutorisationProfesseur_Base : public TXiClientServeur<TypeAutorisationProfesseur> {
  MK_CLASSE(TXiAutorisationProfesseur_Base);

 public:
  TXiAutorisationProfesseur_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeAutorisationProfesseur& AArticle) = 0;
};

class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base {
  MK_CLASSE(TXiAutorisationProfesseur);

 public:
  TXiAutorisationProfesseur();

  // modeUnique for the built-in origins (1 and 2), modeNonIndexe otherwise.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeAutorisationProfesseur& AArticle) override;
  // The permissions of a new profile (see the .cpp), disconnection after
  // 1800, no tab published.
  void InitialiserArticle(TypeAutorisationProfesseur& AArticle) override;
  using TXiAutorisationProfesseur_Base::InitialiserArticle;
  // True only for an existing profile created by a user.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The built-in profile of that origin; 0 when the origin is not a built-in
  // one or no profile has it.
  uint32_t NumeroAutorisationDeOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine);
  uint32_t GetAutorisationPreProfil1();
  uint32_t GetAutorisationPreProfil2();
  // All False: what the readers of the oldest stored forms put in the first
  // nine competence permissions.
  static TypeSaisiesCompetence AucuneSaisieCompetence();

  TIndexComparaison<TypeAutorisationProfesseur>* FIndexLibelle;          // unique
  TIndexComparaison<TypeAutorisationProfesseur>* FIndexOrigineCreation;  // the built-in profiles
};
