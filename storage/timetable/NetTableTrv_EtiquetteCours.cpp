#include "storage/timetable/NetTableTrv_EtiquetteCours.h"

#include <array>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_EtiquetteCours.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/settings/Type_ParametresCalculateur.h"

MK_COPIES_STOCKEES(TypeNetEtiquetteCours, TypeEtiquetteCours);
MK_COPIES_STOCKEES_LECTURE(TypeNetEtiquetteCoursAvantTarvik, TypeEtiquetteCours);
MK_COPIES_STOCKEES_LECTURE(TypeNetEtiquetteCoursVLMAvant11_0_0, TypeEtiquetteCours);

namespace {

struct TypeNetTableTrvEtiquetteCoursPredefinie {
  const TResourceString* Raison;
  const TResourceString* Professeur;
  const TResourceString* Classe;
  const TResourceString* Salle;
  const TResourceString* Code;
};

#define MK_ETIQUETTE_PREDEFINIE(N)                                                                         \
  TypeNetTableTrvEtiquetteCoursPredefinie {                                                                \
    &rsStockageEtiquetteCours##N##Raison, &rsStockageEtiquetteCours##N##Professeur,                        \
        &rsStockageEtiquetteCours##N##Classe, &rsStockageEtiquetteCours##N##Salle,                         \
        &rsStockageEtiquetteCours##N##Code                                                                 \
  }

// Origins 1 to 17 in order.
const std::array<TypeNetTableTrvEtiquetteCoursPredefinie, 17> cNetTableTrvEtiquettesPredefinies = {
    MK_ETIQUETTE_PREDEFINIE(AbsProfMotifAdmn), MK_ETIQUETTE_PREDEFINIE(AbsProfMotifPerso),
    MK_ETIQUETTE_PREDEFINIE(AbsProfMotifAcc),  MK_ETIQUETTE_PREDEFINIE(AbsenceClasse),
    MK_ETIQUETTE_PREDEFINIE(AnnuleParConseil), MK_ETIQUETTE_PREDEFINIE(Annule),
    MK_ETIQUETTE_PREDEFINIE(Deplace),          MK_ETIQUETTE_PREDEFINIE(Exceptionnel),
    MK_ETIQUETTE_PREDEFINIE(Maintenu),         MK_ETIQUETTE_PREDEFINIE(Modifie),
    MK_ETIQUETTE_PREDEFINIE(Permanence),       MK_ETIQUETTE_PREDEFINIE(Remplacement),
    MK_ETIQUETTE_PREDEFINIE(ATraiter),         MK_ETIQUETTE_PREDEFINIE(Reporte),
    MK_ETIQUETTE_PREDEFINIE(Report),           MK_ETIQUETTE_PREDEFINIE(ReservationSalle),
    MK_ETIQUETTE_PREDEFINIE(ChangementSalle)};

#undef MK_ETIQUETTE_PREDEFINIE

// The built-in origin's reason, code and three display texts, the group and
// class-part texts left as they are.
void NetTableTrvEtiquetteCoursAppliquerPredefinie(TypeOrigineCreationEtiquetteCours AOrigine,
                                                  TypeEtiquetteCours& AEtiquette) {
  const TypeEtiquetteCours predefinie = NetTableTrv_EtiquetteCours::EtiquettePredefinie(AOrigine);
  AEtiquette.OrigineCreation = AOrigine;
  AEtiquette.Raison = predefinie.Raison;
  AEtiquette.Code = predefinie.Code;
  for (TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe,
                                   TypeGenreRessource::Salle})
    AEtiquette.Libelles[static_cast<size_t>(genre)] = predefinie.Libelles[static_cast<size_t>(genre)];
}

void NetTableTrvEtiquetteCoursLireAncienne(const Chaine& ALibelle, const Chaine& ACode,
                                           TypeEtiquetteCours& AEtiquette) {
  if (!NetTableTrv_EtiquetteCours::EtiquetteDeRaisonAncienne(ALibelle, AEtiquette))
    NetTableTrv_EtiquetteCours::EtiquetteDeLibelleAncien(ALibelle, ACode, AEtiquette);
}

}  // namespace

namespace NetTableTrv_EtiquetteCours {

TypeEnsembleCardinal& EtiquettesASupprimer() {
  static TypeEnsembleCardinal ensemble;
  return ensemble;
}

TypeEtiquetteCours EtiquettePredefinie(TypeOrigineCreationEtiquetteCours AOrigine) {
  TypeEtiquetteCours etiquette{};
  if (AOrigine < OCEC_Pre_AbsProfMotifAdmn || AOrigine > OCEC_Pre_ChangementSalle) return etiquette;
  const TypeNetTableTrvEtiquetteCoursPredefinie& ligne = cNetTableTrvEtiquettesPredefinies[AOrigine - 1];
  etiquette.OrigineCreation = AOrigine;
  etiquette.Raison = LoadResString(*ligne.Raison);
  etiquette.Code = LoadResString(*ligne.Code);
  etiquette.Libelles[static_cast<size_t>(TypeGenreRessource::Professeur)] = LoadResString(*ligne.Professeur);
  etiquette.Libelles[static_cast<size_t>(TypeGenreRessource::Classe)] = LoadResString(*ligne.Classe);
  etiquette.Libelles[static_cast<size_t>(TypeGenreRessource::Salle)] = LoadResString(*ligne.Salle);
  return etiquette;
}

bool EtiquetteDeRaisonAncienne(const Chaine& ALibelle, TypeEtiquetteCours& AEtiquette, uint8_t APays) {
  AEtiquette.OrigineCreation = OCEC_Utilisateur;
  AEtiquette.Raison = ALibelle;
  for (Chaine& libelle : AEtiquette.Libelles) libelle = ALibelle;
  // The texts the older products wrote, fixed (not translated).
  static const std::array<const char16_t*, 9> cItalie = {
      u"Assenza",    u"Attività annullata", u"?",           u"Mantenuta", u"Spostata",
      u"Sostituzione", u"Straordinaria",    u"Modificata",  u"Permanence"};
  static const std::array<const char16_t*, 9> cAutres = {
      u"Absence",      u"Cours annulé", u"?",       u"Maintenu", u"Déplacé",
      u"Remplacement", u"Exceptionnel", u"Modifié", u"Permanence"};
  static const std::array<TypeOrigineCreationEtiquetteCours, 9> cOrigines = {
      OCEC_Utilisateur,      OCEC_Pre_Annule,       OCEC_Pre_ATraiter, OCEC_Pre_Maintenu,   OCEC_Pre_Deplace,
      OCEC_Pre_Remplacement, OCEC_Pre_Exceptionnel, OCEC_Pre_Modifie,  OCEC_Pre_Permanence};
  const std::array<const char16_t*, 9>& textes = APays == 1 ? cItalie : cAutres;
  for (size_t i = 0; i < textes.size(); ++i) {
    if (ALibelle != textes[i]) continue;
    if (cOrigines[i] != OCEC_Utilisateur) NetTableTrvEtiquetteCoursAppliquerPredefinie(cOrigines[i], AEtiquette);
    return true;
  }
  return false;
}

bool EtiquetteDeRaisonAncienne(const Chaine& ALibelle, TypeEtiquetteCours& AEtiquette) {
  return EtiquetteDeRaisonAncienne(ALibelle, AEtiquette, static_cast<uint8_t>(GetPaysDistribution()));
}

void EtiquetteDeLibelleAncien(const Chaine& ALibelle, const Chaine& ACode, TypeEtiquetteCours& AEtiquette) {
  AEtiquette.OrigineCreation = OCEC_Utilisateur;
  AEtiquette.Code = ACode;
  AEtiquette.Raison = ALibelle;
  for (Chaine& libelle : AEtiquette.Libelles) libelle = ALibelle;
  const Chaine majuscules = AnsiUpperCase(ALibelle);
  for (int o = OCEC_Pre_AbsProfMotifAdmn; o <= OCEC_Pre_ChangementSalle; ++o) {
    const auto origine = static_cast<TypeOrigineCreationEtiquetteCours>(o);
    if (majuscules == AnsiUpperCase(EtiquettePredefinie(origine).Raison)) {
      NetTableTrvEtiquetteCoursAppliquerPredefinie(origine, AEtiquette);
      return;
    }
  }
}

}  // namespace NetTableTrv_EtiquetteCours

MK_DEFINIR_CLASSE(TNetEtiquetteCours, TNetXiTrv, nullptr)

void TNetEtiquetteCours::ConvertirDepuisNet(const TypeNetEtiquetteCours& ANet, TypeEtiquetteCours& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationEtiquetteCours>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation & 0xFF),
                               cNombreOriginesEtiquetteCours, u"OrigineCreation"));
  AArticle.Libelles = {ANet.LibelleProfesseur, ANet.LibelleGroupe, ANet.LibelleClasse, ANet.LibellePartieDivision,
                       ANet.LibelleSalle};
}

void TNetEtiquetteCours::ConvertirVersNet(const TypeEtiquetteCours& AArticle, TypeNetEtiquetteCours& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.LibelleProfesseur = AArticle.Libelles[0];
  ANet.LibelleGroupe = AArticle.Libelles[1];
  ANet.LibelleClasse = AArticle.Libelles[2];
  ANet.LibellePartieDivision = AArticle.Libelles[3];
  ANet.LibelleSalle = AArticle.Libelles[4];
}

void TNetEtiquetteCours::SupprimerEtiquettesObsoletes(TBaseXiTrv* ABaseXiTrv) {
  TypeEnsembleCardinal& numeros = NetTableTrv_EtiquetteCours::EtiquettesASupprimer();
  if (numeros.Count() == 0) return;
  IPtr<IServiceEtiquetteCours> service;
  ServiceTrv_EtiquetteCours::ServiceEtiquetteCours(ABaseXiTrv->Services(), service);
  // A copy: the service's deletions may reach the set.
  const TDynArray<uint32_t> liste = numeros.VersTableau();
  for (int32_t i = 0; i < liste.Length(); ++i) service->Supprimer(liste[i]);
}

MK_DEFINIR_CLASSE(TNetEtiquetteCoursAvantTarvik, TNetXiTrv, nullptr)

void TNetEtiquetteCoursAvantTarvik::ConvertirDepuisNet(const TypeNetEtiquetteCoursAvantTarvik& ANet,
                                                       TypeEtiquetteCours& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  const TypeChaineCourte40 libelle = ANet.Libelle;
  const TypeChaineCourte2 code = ANet.Code;
  NetTableTrvEtiquetteCoursLireAncienne(libelle.EnChaine(), code.EnChaine(), AArticle);
}

MK_DEFINIR_CLASSE(TNetEtiquetteCoursVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetEtiquetteCoursVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetEtiquetteCoursVLMAvant11_0_0& ANet,
                                                          TypeEtiquetteCours& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  const TypeChaineCourte40Ansi libelle = ANet.Libelle;
  const TypeChaineCourte2Ansi code = ANet.Code;
  NetTableTrvEtiquetteCoursLireAncienne(libelle.EnChaine(), code.EnChaine(), AArticle);
}

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxEtiquetteCours, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TGestionnaireArticlesInitiauxEtiquetteCours::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiEtiquetteCours* table = GetBaseXiTrv()->XiEtiquetteCours();
  if (table == nullptr) return;
  TListeProxiesServicesInvocables* services = GetBaseXiTrv()->Services();
  for (int o = OCEC_Pre_AbsProfMotifAdmn; o <= OCEC_Pre_ChangementSalle; ++o) {
    const auto origine = static_cast<TypeOrigineCreationEtiquetteCours>(o);
    const TypeEtiquetteCours predefinie = NetTableTrv_EtiquetteCours::EtiquettePredefinie(origine);
    uint32_t numero = table->NumeroEtiquetteDOrigine(origine);
    const bool parOrigine = numero != 0;
    if (!parOrigine) numero = table->NumeroEtiquetteDeRaison(predefinie.Raison);
    if (parOrigine && !ALectureSeule && table->ArticleExiste(numero)) {
      Chaine raison;
      table->RaisonEtiquette(numero, raison);
      if (raison != predefinie.Raison) {
        try {
          IPtr<IServiceEtiquetteCours> service;
          ServiceTrv_EtiquetteCours::ServiceEtiquetteCours(services, service);
          service->ModifierRaison(numero, predefinie.Raison);
        } catch (...) {
          // The label keeps its reason; it is still protected below.
        }
      }
    }
    if (numero == 0 && !ALectureSeule) {
      try {
        IPtr<IServiceEtiquetteCours> service;
        ServiceTrv_EtiquetteCours::ServiceEtiquetteCours(services, service);
        TypeEtiquetteCours modele = predefinie;
        service->CreerSurModele(modele, numero);
      } catch (...) {
        numero = 0;
      }
    }
    if (numero != 0) table->AjouterEtiquetteProtegee(numero);
  }
}

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxEtiquetteCoursAvantTarvik, TGestionnaireArticlesInitiauxEtiquetteCours,
                  nullptr)

void TGestionnaireArticlesInitiauxEtiquetteCoursAvantTarvik::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiEtiquetteCours* table = GetBaseXiTrv()->XiEtiquetteCours();
  if (table != nullptr) {
    TDynArray<uint32_t> numeros;
    table->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      TypeEtiquetteCours etiquette;
      table->LireArticle(numeros[i], etiquette);
      if (etiquette.OrigineCreation != OCEC_Utilisateur) continue;
      TypeEtiquetteCours brouillon = etiquette;
      if (NetTableTrv_EtiquetteCours::EtiquetteDeRaisonAncienne(etiquette.Raison, brouillon))
        NetTableTrv_EtiquetteCours::EtiquettesASupprimer().Ajouter(numeros[i]);
    }
  }
  TGestionnaireArticlesInitiauxEtiquetteCours::InitialiserArticlesPredefinis(ALectureSeule);
}

TNetXi* TInstanciateurEtiquetteCours::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  NetTableTrv_EtiquetteCours::EtiquettesASupprimer().Vider();
  const TypeProduitMorvaneKelsa produit = Produit(ANetBase);
  const bool ancienne = (produit == PMK_QEL && VersionInferieure(ANetBase, {16})) ||
                        (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}));
  TNetXiClass classe = ClasseNetXi<TNetEtiquetteCours>();
  if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetEtiquetteCoursVLMAvant11_0_0>();
  else if (ancienne)
    classe = ClasseNetXi<TNetEtiquetteCoursAvantTarvik>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiEtiquetteCours::StaticClass(), u"ETIQUETTECOURS", u".ECO",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {14, 0, 0, 0}, {10, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr) {
    if (ancienne)
      DeclarerGestionnaire(ANetBase, TXiEtiquetteCours::StaticClass(),
                           new TGestionnaireArticlesInitiauxEtiquetteCoursAvantTarvik(ANetBase->GetBaseXi()));
    else
      DeclarerGestionnaire(ANetBase, TXiEtiquetteCours::StaticClass(),
                           new TGestionnaireArticlesInitiauxEtiquetteCours(ANetBase->GetBaseXi()));
  }
  return netXi;
}
