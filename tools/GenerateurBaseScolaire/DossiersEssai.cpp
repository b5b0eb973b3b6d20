#include "tools/GenerateurBaseScolaire/DossiersEssai.h"

#include "base/BaseXiVlm.h"
#include "foundation/LoginCrypte.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_LV1.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Specialite.h"
#include "tools/GenerateurBaseScolaire/LignesEssai.h"
#include "tools/GenerateurBaseScolaire/OngletsEssai.h"

namespace GenerateurBaseScolaire {

namespace {

uint32_t OrientationEssai(TBaseXiVlm& b, ChaineVue ALibelle) {
  return ExigerLigneEssai<TXiOrientation, TypeOrientation>(
      *b.XiOrientation(), [&](const TypeOrientation& A) { return A.Libelle == ALibelle; },
      u"l'orientation " + Chaine(ALibelle));
}

// The establishments and specialities the report-card fixture's orientations
// lack for the choice tree.
void OrientationsEssai(TBaseXiVlm& b) {
  const uint32_t generale = OrientationEssai(b, u"2nde générale et technologique");
  const uint32_t cap = OrientationEssai(b, u"1re année de CAP");
  const auto etablissement = [&](const char16_t* ANom) {
    return CreerLigneEssai<TXiEtablissement, TypeEtablissement>(*b.XiEtablissement(),
                                                                [&](TypeEtablissement& A) { A.Nom = ANom; });
  };
  const auto langue = [&](const char16_t* ALibelle) {
    return CreerLigneEssai<TXiLV1, TypeLV1>(*b.XiLV1(), [&](TypeLV1& A) { A.Libelle = ALibelle; });
  };

  const uint32_t hugo = etablissement(u"Lycée Victor Hugo");
  const uint32_t prouve = etablissement(u"Lycée des métiers Jean Prouvé");
  for (const uint32_t lv1 : {langue(u"Anglais"), langue(u"Allemand")})
    CreerLigneEssai<TXiRelationEtablissementLV1, TypeRelationEtablissementLV1>(*b.XiRelationEtablissementLV1(),
                                                                               [&](TypeRelationEtablissementLV1& A) {
                                                                                 A.NumeroEtablissement = hugo;
                                                                                 A.NumeroLV1 = lv1;
                                                                               });
  CreerLigneEssai<TXiRelationOrientationEtablissement, TypeRelationOrientationEtablissement>(
      *b.XiRelationOrientationEtablissement(), [&](TypeRelationOrientationEtablissement& A) {
        A.NumeroOrientation = generale;
        A.NumeroEtablissement = hugo;
      });
  const auto specialite = [&](const char16_t* ALibelle) {
    return CreerLigneEssai<TXiSpecialite, TypeSpecialite>(*b.XiSpecialite(), [&](TypeSpecialite& A) {
      A.Libelle = ALibelle;
      A.NumeroOrientation = cap;
    });
  };
  const uint32_t cuisine = specialite(u"Cuisine");
  const uint32_t menuiserie = specialite(u"Menuiserie");
  CreerLigneEssai<TXiRelationSpecialiteEtablissement, TypeRelationSpecialiteEtablissement>(
      *b.XiRelationSpecialiteEtablissement(), [&](TypeRelationSpecialiteEtablissement& A) {
        A.NumeroSpecialite = menuiserie;
        A.NumeroEtablissement = prouve;
      });
  const uint32_t option = CreerLigneEssai<TXiOption, TypeOption>(*b.XiOption(), [](TypeOption& A) {
    A.Option1 = u"Pâtisserie";
    A.Option2 = u"Traiteur";
  });
  const uint32_t patisserie = CreerLigneEssai<TXiRelationSpecialiteOption, TypeRelationSpecialiteOption>(
      *b.XiRelationSpecialiteOption(), [&](TypeRelationSpecialiteOption& A) {
        A.NumeroSpecialite = cuisine;
        A.NumeroOption = option;
      });
  CreerLigneEssai<TXiRelationOptionEtablissement, TypeRelationOptionEtablissement>(
      *b.XiRelationOptionEtablissement(), [&](TypeRelationOptionEtablissement& A) {
        A.NumeroRelationSpecialiteOption = patisserie;
        A.NumeroEtablissement = prouve;
      });
}

// ESSAI.PROF may read, create and modify the files.
void DroitsDossiersEssai(TBaseXiVlm& b) {
  const uint32_t login = ExigerLigneEssai<TXiAuthentifiant, TypeAuthentifiant>(
      *b.XiAuthentifiant(),
      [](const TypeAuthentifiant& A) {
        return A.GenreAuthentifiant == GAut_Tarvik && A.Login.GetLogin() == u"ESSAI.PROF";
      },
      u"le compte ESSAI.PROF");
  const uint32_t numero = ExigerLigneEssai<TXiProfesseur, TypeProfesseur>(
      *b.XiProfesseur(), [&](const TypeProfesseur& A) { return A.NumeroAuthentifiant == login; }, u"l'enseignant");
  TypeProfesseur professeur;
  b.XiProfesseur()->LireArticle(numero, professeur);
  ModifierLigneEssai<TXiAutorisationProfesseur, TypeAutorisationProfesseur>(
      *b.XiAutorisationProfesseur(), professeur.NumeroAutorisation, [](TypeAutorisationProfesseur& A) {
        A.AutInternet.AccesDossierVieScolaire = true;
        A.AutInternet.CreerDossierVieScolaire = true;
        A.AutInternet.ModifierDossierVieScolaire = true;
      });
}

// ESSAI.VIESCO may consult the exemptions.
void DroitsDispensesEssai(TBaseXiVlm& b) {
  const uint32_t numero = ExigerLigneEssai<TXiPersonnel, TypePersonnel>(
      *b.XiPersonnel(), [](const TypePersonnel& A) { return A.Nom == u"ESSAI"; }, u"le personnel");
  TypePersonnel personnel;
  b.XiPersonnel()->LireArticle(numero, personnel);
  ModifierLigneEssai<TXiAutorisationPersonnel, TypeAutorisationPersonnel>(
      *b.XiAutorisationPersonnel(), personnel.NumeroAutorisation,
      [](TypeAutorisationPersonnel& A) { A.Autorisations[MCP_Net].AutAbsence.ConsulterDispense = true; });
}

}  // namespace

void AjouterDossiersEtListesEssai(TBaseXiVlm& ABase) {
  OrientationsEssai(ABase);
  DroitsDossiersEssai(ABase);
  DroitsDispensesEssai(ABase);
  PublierOnglets(ABase, {{Espace_Parent, Onglet_Orientation}});
}

}  // namespace GenerateurBaseScolaire
