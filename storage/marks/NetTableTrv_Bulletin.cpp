#include "storage/marks/NetTableTrv_Bulletin.h"

#include <iterator>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesEnseignement.h"
#include "tables/communication/TableTrv_Entete.h"

MK_COPIES_STOCKEES(TypeNetBulletin, TypeBulletin);
MK_COPIES_STOCKEES_LECTURE(TypeNetBulletinAvant21_0_0, TypeBulletin);
MK_COPIES_STOCKEES_LECTURE(TypeNetBulletinVlmAvantTarvik, TypeBulletin);
MK_COPIES_STOCKEES_LECTURE(TypeNetBulletinVLMAvant12_0_0, TypeBulletin);
MK_COPIES_STOCKEES_LECTURE(TypeNetBulletinVLMAvant11_0_0, TypeBulletin);

MK_DEFINIR_CLASSE(TNetBulletin, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetBulletinAvant21_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetBulletinVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetBulletinVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetBulletinVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxBulletin, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

using NetTableTrv_BulletinProfesseurs = TypeNetTableauAppreciationsProfesseurs;
using NetTableTrv_BulletinGenerales = TypeNetTableauAppreciationsGenerales;

constexpr TypeNetIntituleBulletin NetTableTrv_BulletinProfesseurs::*cNetTableTrv_BulletinProfesseurs[] = {
    &NetTableTrv_BulletinProfesseurs::Appreciation1, &NetTableTrv_BulletinProfesseurs::Appreciation2,
    &NetTableTrv_BulletinProfesseurs::Appreciation3};
constexpr TypeNetIntituleBulletin NetTableTrv_BulletinGenerales::*cNetTableTrv_BulletinGenerales[] = {
    &NetTableTrv_BulletinGenerales::Assiduite,    &NetTableTrv_BulletinGenerales::Autonomie,
    &NetTableTrv_BulletinGenerales::Globale,      &NetTableTrv_BulletinGenerales::Commentaire1,
    &NetTableTrv_BulletinGenerales::Commentaire2, &NetTableTrv_BulletinGenerales::Commentaire3,
    &NetTableTrv_BulletinGenerales::CPE,          &NetTableTrv_BulletinGenerales::Mention};
static_assert(std::size(cNetTableTrv_BulletinProfesseurs) == std::tuple_size_v<TypeTableauAppreciationsProfesseurs> &&
              std::size(cNetTableTrv_BulletinGenerales) == std::tuple_size_v<TypeTableauAppreciationsGenerales>);

// An old model whose name is "Standard" is the built-in one: the name that
// the older programs gave it, not a translated text.
constexpr char16_t cNetTableTrv_BulletinNomStandard[] = u"Standard";

TXiClientServeur_* NetTableTrv_BulletinEntetes(TNetXi* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  return base != nullptr ? base->XiEntete() : nullptr;
}

TypeAffichageDestinataire NetTableTrv_BulletinDestinataire(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur) {
  return static_cast<TypeAffichageDestinataire>(ValeurEnumerationStockee(
      ANetXi, AErreur, AValeur, static_cast<uint8_t>(AD_AfficherAdresse) + 1, u"AfficherDestinataire"));
}

TypeModeCalculEvolution NetTableTrv_BulletinGenreEvolution(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur) {
  return static_cast<TypeModeCalculEvolution>(ValeurEnumerationStockee(
      ANetXi, AErreur, AValeur, static_cast<uint8_t>(TypeModeCalculEvolution::ComparaisonClasse) + 1,
      u"GenreEvolution"));
}

// The footer blocks, block by block; the alignment bytes of the older
// blocks are dropped.
template <typename TBloc>
void NetTableTrv_BulletinEsthetique(const uint8_t* ABlocs, TypeParamEsthetiqueBulletin& AArticle) {
  for (size_t i = 0; i < AArticle.size(); ++i) {
    const uint8_t* bloc = ABlocs + i * sizeof(TBloc);
    AArticle[i].AvecCadre = LireNonAligne<Boolean>(bloc + offsetof(TBloc, AvecCadre));
    AArticle[i].CouleurFond = LireNonAligne<int32_t>(bloc + offsetof(TBloc, CouleurFond));
  }
}

// The display settings that every format from 11 on keeps under the same
// name and width: their copies, then the addressee and the trend, checked;
// texts, titles and footer blocks differ and are read by each format.
template <typename TNet>
void NetTableTrv_BulletinDrapeaux(TNetXi* ANetXi, const TNet& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur) {
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.AfficherDestinataire = NetTableTrv_BulletinDestinataire(ANetXi, AErreur, ANet.AfficherDestinataire);
  const TypeNetEvolutionEleve evolution = ANet.EvolutionEleve;
  AArticle.EvolutionEleve.Affiche = evolution.Affiche;
  AArticle.EvolutionEleve.GenreEvolution =
      NetTableTrv_BulletinGenreEvolution(ANetXi, AErreur, evolution.GenreEvolution);
  AArticle.EvolutionEleve.Tolerance = evolution.Tolerance;
}

TypeIntituleBulletin NetTableTrv_BulletinIntitule(const TypeNetIntituleBulletin& ANet) {
  return TypeIntituleBulletin{ANet.IntituleBulletin, ANet.Affiche};
}

TypeNetIntituleBulletin NetTableTrv_BulletinNetIntitule(const TypeIntituleBulletin& AArticle) {
  return TypeNetIntituleBulletin{AArticle.IntituleBulletin, AArticle.Affiche};
}

// The texts, titles and footer blocks of the formats of 20 and later.
template <typename TNet>
void NetTableTrv_BulletinTextes(const TNet& ANet, TypeBulletin& AArticle) {
  AArticle.Nom = ANet.Nom;
  AArticle.Titre = ANet.Titre;
  AArticle.NomEntete = ANet.NomEntete;
  AArticle.TexteMention = ANet.TexteMention;
  for (size_t i = 0; i < AArticle.Appreciations.size(); ++i)
    AArticle.Appreciations[i] = NetTableTrv_BulletinIntitule(ANet.Appreciations.*cNetTableTrv_BulletinProfesseurs[i]);
  for (size_t i = 0; i < AArticle.AppreciationsGenerales.size(); ++i)
    AArticle.AppreciationsGenerales[i] =
        NetTableTrv_BulletinIntitule(ANet.AppreciationsGenerales.*cNetTableTrv_BulletinGenerales[i]);
  AArticle.ASSR = NetTableTrv_BulletinIntitule(ANet.ASSR);
  AArticle.B2I = NetTableTrv_BulletinIntitule(ANet.B2I);
  AArticle.AFPS = NetTableTrv_BulletinIntitule(ANet.AFPS);
  AArticle.NomSignataire = ANet.NomSignataire;
  NetTableTrv_BulletinEsthetique<TypeNetEsthetiqueBulletin>(
      reinterpret_cast<const uint8_t*>(ANet.EsthetiqueBulletin.data()), AArticle.EsthetiqueBulletin);
}

// A title of the grades product from 11 to 19, at AOctets.
TypeIntituleBulletin NetTableTrv_BulletinIntituleCourt(const uint8_t* AOctets) {
  using T = TypeNetIntituleBulletinVLMAvantTarvik;
  return TypeIntituleBulletin{LireNonAligne<TypeChaineCourte127>(AOctets + offsetof(T, IntituleBulletin)).EnChaine(),
                              LireNonAligne<Boolean>(AOctets + offsetof(T, Affiche))};
}

// The short strings and titles of the grades product from 11 to 19; the
// records are packed, so every short string is copied out before it is read.
template <typename TNet>
void NetTableTrv_BulletinTextesCourts(const TNet& ANet, TypeBulletin& AArticle) {
  using T = TypeNetIntituleBulletinVLMAvantTarvik;
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.Nom = LireNonAligne<TypeChaineCourte20>(octets + offsetof(TNet, Nom)).EnChaine();
  AArticle.Titre = LireNonAligne<TypeChaineCourte40>(octets + offsetof(TNet, Titre)).EnChaine();
  AArticle.NomEntete = LireNonAligne<TypeChaineCourte30>(octets + offsetof(TNet, NomEntete)).EnChaine();
  AArticle.TexteMention = LireNonAligne<TypeChaineCourte40>(octets + offsetof(TNet, TexteMention)).EnChaine();
  for (size_t i = 0; i < AArticle.Appreciations.size(); ++i)
    AArticle.Appreciations[i] =
        NetTableTrv_BulletinIntituleCourt(octets + offsetof(TNet, Appreciations) + i * sizeof(T));
  for (size_t i = 0; i < AArticle.AppreciationsGenerales.size(); ++i)
    AArticle.AppreciationsGenerales[i] =
        NetTableTrv_BulletinIntituleCourt(octets + offsetof(TNet, AppreciationsGenerales) + i * sizeof(T));
  AArticle.ASSR = NetTableTrv_BulletinIntituleCourt(octets + offsetof(TNet, ASSR));
  AArticle.B2I = NetTableTrv_BulletinIntituleCourt(octets + offsetof(TNet, B2I));
  AArticle.AFPS = NetTableTrv_BulletinIntituleCourt(octets + offsetof(TNet, AFPS));
  AArticle.NomSignataire = LireNonAligne<TypeChaineCourte40>(octets + offsetof(TNet, NomSignataire)).EnChaine();
}

}  // namespace

namespace NetTableTrv_Bulletin {

TypeOrigineCreationBulletin OrigineDeNom(const Chaine& ANom) {
  return AnsiSameText(ANom, cNetTableTrv_BulletinNomStandard) ? OCB_Pre_Standard : OCB_Utilisateur;
}

}  // namespace NetTableTrv_Bulletin

void TNetBulletin::ConvertirDepuisNet(const TypeNetBulletin& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  NetTableTrv_BulletinDrapeaux(this, ANet, AArticle, AErreur);
  NetTableTrv_BulletinTextes(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationBulletin>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation, static_cast<uint8_t>(OCB_Pre_Standard) + 1, u"OrigineCreation"));
  AArticle.NumeroEntete =
      IdentVersNumero(NetTableTrv_BulletinEntetes(this), ANet.IdentEntete, true, 0, false, AErreur, GetXi());
}

void TNetBulletin::ConvertirVersNet(const TypeBulletin& AArticle, TypeNetBulletin& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.AfficherDestinataire = static_cast<uint8_t>(AArticle.AfficherDestinataire);
  ANet.EvolutionEleve = TypeNetEvolutionEleve{AArticle.EvolutionEleve.Affiche,
                                              static_cast<uint8_t>(AArticle.EvolutionEleve.GenreEvolution),
                                              AArticle.EvolutionEleve.Tolerance};
  for (size_t i = 0; i < AArticle.Appreciations.size(); ++i)
    ANet.Appreciations.*cNetTableTrv_BulletinProfesseurs[i] =
        NetTableTrv_BulletinNetIntitule(AArticle.Appreciations[i]);
  for (size_t i = 0; i < AArticle.AppreciationsGenerales.size(); ++i)
    ANet.AppreciationsGenerales.*cNetTableTrv_BulletinGenerales[i] =
        NetTableTrv_BulletinNetIntitule(AArticle.AppreciationsGenerales[i]);
  ANet.ASSR = NetTableTrv_BulletinNetIntitule(AArticle.ASSR);
  ANet.B2I = NetTableTrv_BulletinNetIntitule(AArticle.B2I);
  ANet.AFPS = NetTableTrv_BulletinNetIntitule(AArticle.AFPS);
  for (size_t i = 0; i < ANet.EsthetiqueBulletin.size(); ++i) {
    ANet.EsthetiqueBulletin[i].AvecCadre = AArticle.EsthetiqueBulletin[i].AvecCadre;
    ANet.EsthetiqueBulletin[i].CouleurFond = AArticle.EsthetiqueBulletin[i].CouleurFond;
  }
  ANet.IdentEntete =
      NumeroVersIdent(NetTableTrv_BulletinEntetes(this), AArticle.NumeroEntete, true, 0, false, AErreur, GetXi());
}

void TNetBulletinAvant21_0_0::ConvertirDepuisNet(const TypeNetBulletinAvant21_0_0& ANet, TypeBulletin& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_BulletinDrapeaux(this, ANet, AArticle, AErreur);
  NetTableTrv_BulletinTextes(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_Bulletin::OrigineDeNom(AArticle.Nom);
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  TXiEntete* entetes = base != nullptr ? base->XiEntete() : nullptr;
  AArticle.NumeroEntete = entetes != nullptr ? entetes->NumeroEntetePrincipal() : 0;
}

void TNetBulletinVLMAvantTarvik::ConvertirDepuisNet(const TypeNetBulletinVlmAvantTarvik& ANet, TypeBulletin& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_BulletinDrapeaux(this, ANet, AArticle, AErreur);
  NetTableTrv_BulletinTextesCourts(ANet, AArticle);
  NetTableTrv_BulletinEsthetique<TypeNetEsthetiqueBulletin>(
      reinterpret_cast<const uint8_t*>(&ANet) + offsetof(TypeNetBulletinVlmAvantTarvik, EsthetiqueBulletin),
      AArticle.EsthetiqueBulletin);
  AArticle.OrigineCreation = NetTableTrv_Bulletin::OrigineDeNom(AArticle.Nom);
}

void TNetBulletinVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetBulletinVLMAvant12_0_0& ANet, TypeBulletin& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_BulletinDrapeaux(this, ANet, AArticle, AErreur);
  NetTableTrv_BulletinTextesCourts(ANet, AArticle);
  NetTableTrv_BulletinEsthetique<TypeNetEsthetiqueBulletinAvant12_0_0>(
      reinterpret_cast<const uint8_t*>(&ANet) + offsetof(TypeNetBulletinVLMAvant12_0_0, EsthetiqueBulletin),
      AArticle.EsthetiqueBulletin);
  AArticle.OrigineCreation = NetTableTrv_Bulletin::OrigineDeNom(AArticle.Nom);
  // Personalised competences came with 12: an older model cannot show them.
  AArticle.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees] = false;
}

void TNetBulletinVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetBulletinVLMAvant11_0_0& ANet, TypeBulletin& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  if (auto* table = dynamic_cast<TXiBulletin*>(GetXi())) table->InitialiserArticle(AArticle);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_Bulletin::OrigineDeNom(AArticle.Nom);
  for (size_t i = 0; i < AArticle.Appreciations.size(); ++i)
    AArticle.Appreciations[i] =
        TypeIntituleBulletin{ANet.Appreciations[i].IntituleBulletin.EnChaine(), ANet.Appreciations[i].Affiche};
  for (size_t i = 0; i < AArticle.AppreciationsGenerales.size(); ++i)
    AArticle.AppreciationsGenerales[i] = TypeIntituleBulletin{
        ANet.AppreciationsGenerales[i].IntituleBulletin.EnChaine(), ANet.AppreciationsGenerales[i].Affiche};
  const TypeNetEvolutionEleveVLMAvant11 evolution = ANet.EvolutionEleve;
  AArticle.EvolutionEleve.Affiche = evolution.Affiche;
  AArticle.EvolutionEleve.GenreEvolution = NetTableTrv_BulletinGenreEvolution(this, AErreur, evolution.GenreEvolution);
  AArticle.EvolutionEleve.Tolerance = evolution.Tolerance;
  // The format kept the marks' and the school life's flag of each footer
  // item apart; today one flag shows the item.
  AArticle.AfficherAbsences_Pied = Boolean(ANet.AfficherAbsences || ANet.AfficherAbsencesVS);
  AArticle.AfficherAbsencesInjustifiees_Pied =
      Boolean(ANet.PreciserAbsencesInjustifiees || ANet.PreciserAbsencesInjustifieesVS);
  AArticle.AfficherRetards_Pied = Boolean(ANet.AfficherRetards || ANet.AfficherRetardsVS);
  AArticle.AfficherHCoursManquees_Pied = Boolean(ANet.AfficherHCoursManquees || ANet.AfficherHCoursManqueesVS);
  // The stored certificate titles are those of their time: today's texts
  // replace them; only whether each is shown is read. The address frame had
  // no flag of its own and keeps a new model's setting.
  AArticle.ASSR = TypeIntituleBulletin{LoadResString(rsBulletinASSR), ANet.ASSR.Affiche};
  AArticle.B2I = TypeIntituleBulletin{LoadResString(rsBulletinB2I), ANet.B2I.Affiche};
  AArticle.AFPS = TypeIntituleBulletin{LoadResString(rsBulletinAFPS), ANet.AFPS.Affiche};
}

void TGestionnaireArticlesInitiauxBulletin::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiBulletin* table = base != nullptr ? base->XiBulletin() : nullptr;
  if (table == nullptr) return;
  const Chaine nom = LoadResString(rsBulletinStandard);
  const auto donnerOrigine = [table](uint32_t ANumero) {
    TypeBulletin bulletin;
    table->LireArticle(ANumero, bulletin);
    bulletin.OrigineCreation = OCB_Pre_Standard;
    if (!table->Modifier(ANumero, bulletin)) throw EExceptionModificationImpossible();
  };
  TypeArticleInitial article;
  article.ChercherParGenre = [table] { return table->NumeroBulletinPredefini(OCB_Pre_Standard); };
  article.ChercherParLibelle = [table, &nom] { return NumeroDeCle(table->FIndexNom, {nom}); };
  article.DonnerGenre = donnerOrigine;
  article.Creer = [base, &nom, &donnerOrigine] {
    IPtr<IServiceBulletin> service;
    ServiceTrv_Bulletin::ServiceBulletin(base->Services(), service);
    uint32_t numero = 0;
    service->Creer(nom, numero);
    if (numero != 0) donnerOrigine(numero);
    return numero;
  };
  TrouverOuCreerArticle(AServeur, article);
}

void TGestionnaireArticlesInitiauxBulletin::ArticleInitialTraite(bool, uint32_t ANumero) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiBulletin* table = base != nullptr ? base->XiBulletin() : nullptr;
  if (table == nullptr) return;
  if (ANumero != 0) table->AjouterBulletinProtege(ANumero);
  table->SetNumeroBulletinParDefaut(ANumero);
}

TNetXi* TInstanciateurBulletin::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetBulletin>(),
                                     {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetBulletinVLMAvant11_0_0>()),
                                      FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetBulletinVLMAvant12_0_0>()),
                                      FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetBulletinVLMAvantTarvik>())});
  // Below 21 every product kept the record without the competence details,
  // ECTS, co-signature, stamp and letter header.
  if (classe == ClasseNetXi<TNetBulletin>() && VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetBulletinAvant21_0_0>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiBulletin::StaticClass(), u"BULLETIN", u".BUL",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiBulletin::StaticClass(),
                         new TGestionnaireArticlesInitiauxBulletin(ANetBase->GetBaseXi()));
  return netXi;
}
