#include "storage/marks/NetTableTrv_Competence.h"

#include "base/BaseXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"

MK_COPIES_STOCKEES(TypeNetCompetence, TypeCompetence);
MK_COPIES_STOCKEES_LECTURE(TypeNetCompetenceAvant21, TypeCompetence);
MK_COPIES_STOCKEES_LECTURE(TypeNetCompetenceQELAvant20_0_0, TypeCompetence);
MK_COPIES_STOCKEES_LECTURE(TypeNetCompetenceVLMAvant12_0_0, TypeCompetence);
MK_COPIES_STOCKEES_LECTURE(TypeNetCompetenceVLMAvant11_0_0, TypeCompetence);

MK_DEFINIR_CLASSE(TConvertisseurLibelleCompetence, TObject, nullptr)
MK_DEFINIR_CLASSE(TNetCompetence, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCompetenceAvant21, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCompetenceQELAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCompetenceVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCompetenceVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

struct NetTableTrv_CompetenceLibelle {
  const char16_t* Identifiant;
  const char16_t* Libelle;
};

// The labels of the competence reference as the grades bases below 11 held
// them, byte for byte: these texts are never translated.
constexpr NetTableTrv_CompetenceLibelle cNetTableTrv_CompetenceLibelles[] = {
    {u"L1", u"Établir un contact social"},
    {u"L2", u"Dialoguer sur des sujets familiers"},
    {u"L3", u"Demander et donner des informations"},
    {u"L4", u"Réagir à des propositions"},
    {u"L5", u"Comprendre un message oral pour réaliser une tâche"},
    {u"L6", u"Comprendre les points essentiels d’un message oral (conversation)"},
    {u"L7", u"Comprendre les points essentiels d’un message oral (information)"},
    {u"L8", u"Comprendre les points essentiels d’un message oral (récit)"},
    {u"L9", u"Comprendre les points essentiels d’un message oral (exposé)"},
    {u"L10", u"Reproduire un modèle oral ; décrire, raconter, expliquer"},
    {u"L11", u"Présenter un projet et lire à haute voix"},
    {u"L12",
     u"Comprendre le sens général de documents écrits et savoir repérer des informations dans un "
     u"texte"},
    {u"L13", u"Copier"},
    {u"L14", u"Écrire sous la dictée"},
    {u"L15", u"Renseigner un questionnaire"},
    {u"L16", u"Écrire un message simple"},
    {u"L17", u"Rendre compte de faits"},
    {u"L18", u"Écrire un court récit"},
    {u"L19", u"Écrire une description"},
    {u"23", u"Je sais m'identifier sur un réseau ou un site et mettre fin à cette identification"},
    {u"24", u"Je sais accéder aux logiciels et aux documents disponibles à partir de mon espace de travail"},
    {u"25", u"Je sais organiser mes espaces de stockage"},
    {u"26",
     u"Je sais lire les propriétés d'un fichier : nom, format, taille, dates de création et de "
     u"dernière modification"},
    {u"27", u"Je sais paramétrer l’impression (prévisualisation, quantité, partie de documents…)"},
    {u"28",
     u"Je sais faire un autre choix que celui proposé par défaut (lieu d’enregistrement, format, "
     u"imprimante…)"},
    {u"29",
     u"Je connais les droits et devoirs indiqués dans la charte d’usage des TIC et la procédure "
     u"d'alerte de mon établissement"},
    {u"30",
     u"Je protège ma vie privée en ne donnant sur internet des renseignements me concernant "
     u"qu’avec l’accord de mon responsable légal"},
    {u"31", u"Lorsque j’utilise ou transmets des documents, je vérifie que j’en ai le droit"},
    {u"32",
     u"Je m'interroge  sur les résultats des traitements informatiques (calcul, représentation "
     u"graphique, correcteur...)"},
    {u"33", u"J’applique des règles de prudence contre les risques de malveillance (virus, spam...)"},
    {u"34", u"Je sécurise mes données (gestion des mots de passe, fermeture de session, sauvegarde)"},
    {u"35", u"Je mets mes compétences informatiques au service d'une production collective"},
    {u"36", u"Je sais modifier la mise en forme des caractères et des paragraphes, paginer automatiquement"},
    {u"37", u"Je sais utiliser l’outil de recherche et de remplacement dans un document"},
    {u"38",
     u"Je sais regrouper dans un même document plusieurs éléments (texte, image, tableau, son, "
     u"graphique, vidéo…)"},
    {u"39", u"Je sais créer, modifier une  feuille de calcul, insérer une formule"},
    {u"40", u"Je sais réaliser un graphique de type donné"},
    {u"41",
     u"Je sais utiliser un outil de simulation (ou de modélisation) en étant conscient de ses "
     u"limites"},
    {u"42",
     u"Je sais traiter un fichier image ou son à l’aide d’un logiciel dédié notamment pour "
     u"modifier ses propriétés élémentaires"},
    {u"43",
     u"Je sais rechercher des références de documents à l’aide du logiciel documentaire présent "
     u"au CDI"},
    {u"44",
     u"Je sais utiliser les fonctions principales d'un logiciel de navigation sur le web "
     u"(paramétrage, gestion des favoris, gestion des affichages et de l'impression)"},
    {u"45",
     u"Je sais utiliser les fonctions principales d'un outil de recherche sur le web (moteur de "
     u"recherche, annuaire...)"},
    {u"46",
     u"Je sais relever des éléments me permettant de connaître l’origine de l’information "
     u"(auteur, date, source…)"},
    {u"47",
     u"Je sais sélectionner des résultats lors d'une recherche (et donner des arguments "
     u"permettant de justifier mon choix)"},
    {u"48",
     u"Lorsque j'envoie ou je publie des informations, je réfléchis aux lecteurs possibles en "
     u"fonction de l'outil utilisé"},
    {u"49", u"Je sais ouvrir et enregistrer un fichier joint à un message ou à une publication"},
    {u"50", u"Je sais envoyer ou publier un message  avec un fichier joint"},
    {u"51", u"Je sais utiliser un carnet d’adresses ou un annuaire pour choisir un destinataire"},
    {u"52", u"Je sais choisir les services, matériels et logiciels adaptés à mes besoins"},
    {u"53", u"Je sais structurer mon environnement de travail"},
    {u"54",
     u"Je sais régler les principaux paramètres de fonctionnement d'un périphérique selon mes "
     u"besoins"},
    {u"55", u"Je sais personnaliser un logiciel selon mes besoins"},
    {u"56",
     u"Je sais m’affranchir des fonctions automatiques des logiciels (saisie, mémorisation mot "
     u"de passe, correction orthographique, incrémentation…)"},
    {u"57", u"Je sais utiliser une plate-forme de travail de groupe"},
    {u"58", u"Je connais la charte d'usage des TIC de mon établissement"},
    {u"59", u"Je protège ma vie privée en réfléchissant aux informations personnelles que je communique"},
    {u"60",
     u"J'utilise les documents ou les logiciels dans le respect des droits d’auteurs et de "
     u"propriété"},
    {u"61",
     u"Je valide, à partir de critères définis, les résultats qu'un traitement automatique  me "
     u"fournit (calcul, représentation graphique, correcteur...)"},
    {u"62",
     u"Je suis capable de me référer en cas de besoin à la réglementation en vigueur sur les "
     u"usages numériques"},
    {u"63",
     u"Je sais que l’on peut connaître mes opérations et accéder à mes données lors de "
     u"l’utilisation d’un environnement informatique"},
    {u"64", u"Je mets mes compétences informatiques à la disposition des autres"},
    {u"65", u"Je sais créer et modifier un document numérique composite transportable et publiable"},
    {u"66",
     u"Je sais insérer automatiquement des informations dans un document (notes de bas de page, "
     u"sommaire…)"},
    {u"67",
     u"Je sais utiliser des outils permettant de travailler à plusieurs sur un même document "
     u"(outil de suivi de modifications…)"},
    {u"68", u"Je sais utiliser ou créer des formules pour traiter les données"},
    {u"69", u"Je sais produire une représentation graphique à partir d’un traitement de données numériques"},
    {u"70",
     u"Dans le cadre de mes activités scolaires, je sais repérer des exemples de modélisation ou "
     u"simulation et je sais citer au moins un paramètre qui influence le résultat"},
    {u"71", u"Je sais publier un document numérique sur un espace approprié"},
    {u"72", u"Je sais utiliser un modèle de document"},
    {u"73", u"Je sais interroger les bases documentaires à ma disposition"},
    {u"74", u"Je sais utiliser les fonctions avancées des outils de recherche sur internet"},
    {u"75", u"Je sais énoncer des critères de tri d'informations"},
    {u"76", u"Je sais constituer une bibliographie incluant des documents d’origine numérique"},
    {u"77", u"Je sais utiliser des outils de veille documentaire"},
    {u"78", u"Je sais choisir le service de communication selon mes besoins"},
    {u"79", u"Je sais organiser mes espaces d'échange (messagerie, travail de groupe…)"},
    {u"80",
     u"Je sais adapter le contenu des informations  transmises aux lecteurs potentiels : niveau "
     u"de langage, forme, contenu, taille, copies"},
    {u"81", u"Je sais paramétrer un logiciel de messagerie pour récupérer mon courrier électronique."},
    {u"82", u"Je sais gérer des groupes de destinataires"},
};

uint32_t NetTableTrv_CompetenceElement(TNetXiTrv* ANetXi, uint32_t AIdent, IPtr<IResultat>& AErreur) {
  return IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)->XiElementPilierDeCompetence(), AIdent, true,
                         0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

TConvertisseurLibelleCompetence::TConvertisseurLibelleCompetence() {
  for (const NetTableTrv_CompetenceLibelle& l : cNetTableTrv_CompetenceLibelles)
    FIdentifiants.emplace(l.Libelle, l.Identifiant);
}

Chaine TConvertisseurLibelleCompetence::IdCompetenceDeLibelle(const Chaine& ALibelle) const {
  const auto trouve = FIdentifiants.find(ALibelle);
  if (trouve == FIdentifiants.end()) throw Exception(Format(LoadResString(rsStockageIdCompetenceInvalide), {ALibelle}));
  return trouve->second;
}

void TNetCompetence::ConvertirDepuisNet(const TypeNetCompetence& ANet, TypeCompetence& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroElementPilierDeCompetence =
      NetTableTrv_CompetenceElement(this, ANet.IdentElementPilierDeCompetence, AErreur);
}

void TNetCompetence::ConvertirVersNet(const TypeCompetence& AArticle, TypeNetCompetence& ANet, IPtr<IResultat>& AErreur,
                                      uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentElementPilierDeCompetence =
      NumeroVersIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiElementPilierDeCompetence(),
                      AArticle.NumeroElementPilierDeCompetence, true, 0, false, AErreur, GetXi());
}

void TNetCompetenceAvant21::ConvertirDepuisNet(const TypeNetCompetenceAvant21& ANet, TypeCompetence& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroElementPilierDeCompetence =
      NetTableTrv_CompetenceElement(this, ANet.IdentElementPilierDeCompetence, AErreur);
  AArticle.IdLPC.clear();
}

void TNetCompetenceQELAvant20_0_0::ConvertirDepuisNet(const TypeNetCompetenceQELAvant20_0_0& ANet,
                                                      TypeCompetence& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroElementPilierDeCompetence =
      NetTableTrv_CompetenceElement(this, ANet.IdentElementPilierDeCompetence, AErreur);
  AArticle.DepuisXML = true;
  AArticle.IdLPC.clear();
}

void TNetCompetenceVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetCompetenceVLMAvant12_0_0& ANet,
                                                      TypeCompetence& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroElementPilierDeCompetence =
      NetTableTrv_CompetenceElement(this, ANet.IdentElementPilierDeCompetence, AErreur);
  AArticle.IdCompetence = ANet.IDCompetence;
  AArticle.DepuisXML = true;
  AArticle.IdLPC.clear();
}

void TNetCompetenceVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetCompetenceVLMAvant11_0_0& ANet,
                                                      TypeCompetence& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroElementPilierDeCompetence =
      NetTableTrv_CompetenceElement(this, ANet.IdentElementPilierDeCompetence, AErreur);
  // A length byte above 11 raises: the record is damaged.
  AArticle.CodeReference = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.CodeReference, 11);
  TNetTexteVlmAvant1200::TexteDIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANet.IdentLibelle, AArticle.Libelle,
                                     GetXi());
  if (auto* convertisseur = dynamic_cast<TConvertisseurLibelleCompetence*>(
          ConvertisseursNetXiTrv::Convertisseur(this, NetTableTrv_Competence::cConvertisseurLibelleCompetence))) {
    AArticle.IdCompetence = convertisseur->IdCompetenceDeLibelle(AArticle.Libelle);
  } else {
    AArticle.IdCompetence = TConvertisseurLibelleCompetence().IdCompetenceDeLibelle(AArticle.Libelle);
  }
  AArticle.DepuisXML = true;
  AArticle.IdLPC.clear();
}

TNetXi* TInstanciateurCompetence::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetCompetence>(),
                                     {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetCompetenceVLMAvant11_0_0>()),
                                      FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetCompetenceVLMAvant12_0_0>()),
                                      FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetCompetenceQELAvant20_0_0>())});
  if (classe == ClasseNetXi<TNetCompetence>() && VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetCompetenceAvant21>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiCompetence::StaticClass(), u"COMPETENCE", u".COP",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
  if (netXi != nullptr && Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, NetTableTrv_Competence::cConvertisseurLibelleCompetence,
                                               new TConvertisseurLibelleCompetence);
  return netXi;
}
