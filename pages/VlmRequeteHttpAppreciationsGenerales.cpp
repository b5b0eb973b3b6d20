#include "pages/VlmRequeteHttpAppreciationsGenerales.h"

#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmEleve.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmRelationClasseEleve.h"
#include "pages/ListeUtilitaires.h"
#include "pages/UtilitaireDivers.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/ExceptionsHttp.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpAppreciationsGenerales, TRequeteHttpConsultation, nullptr)

namespace {

// The entry of the report card that holds the pupil's mention.
constexpr uint32_t cEntreeMention = 7;

}  // namespace

void TRequeteHttpAppreciationsGenerales::Traiter(TypeParametresHttpConsultation& AParametres) {
  const uint32_t utilisateur = AParametres.NumeroUtilisateur;
  VlmPeriodeNotation::TGardeSelection selection;
  // Reset to none whatever the way out: a failure once left it set, and the
  // next request of any user ran as this teacher.
  const VlmEleve::TGardeProfesseurCourant professeur(utilisateur, false);
  const IXMLNode parametres = AParametres.NoeudParametres;
  uint32_t periode = 0;
  TypeChoixNotation choix = TypeChoixNotation::TousLesDevoirs;
  FXmlDonnee->FPeriodeNotation->GetNumeroEtGenre(periode, choix, parametres, u"Periode");
  const uint32_t classe = XmlLecture::Article(*FXmlDonnee->FClasse, parametres, u"Classe").value_or(0);
  const uint32_t genre = XmlLecture::Genre(parametres, u"Appreciation").value_or(0);
  const bool rubrique = XmlLecture::Boolean(parametres, u"EstUneRubrique").value_or(false);
  if (classe == 0) TExceptionLectureXmlHttp::Declencher(ClassName() + u" - classe inexistante");
  if (genre > cEntreeMention) TExceptionLectureXmlHttp::Declencher(ClassName() + u" - appreciation inconnue");

  if (!Utilitaires()->UtilitaireDivers()->EstProfesseurDeLaClasse(classe, utilisateur))
    TExceptionLectureXmlHttp::Declencher(u"l'utilisateur n'a pas acces a la classe");

  VlmPeriodeNotation::SelectionnerPeriode(choix, periode);
  const TypePeriodeNotationCalcul& calcul = VlmPeriodeNotation::PeriodeNotationCalcul();
  const uint32_t periodeCourante = calcul.NumeroPeriodeNotation;

  TypeBulletin bulletin{};
  const uint32_t numeroBulletin = FBaseXiVlm->XiRelationPeriodeNotationClasse()->NumeroBulletin(classe, periodeCourante);
  if (numeroBulletin != 0) FBaseXiVlm->XiBulletin()->TryLireArticle(numeroBulletin, bulletin);
  const auto affichee = [&](uint32_t AEntree) {
    return numeroBulletin != 0 && bulletin.AppreciationsGenerales[AEntree].Affiche;
  };

  const IXMLNode racine = AParametres.Noeud;
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  produit.CreerBoolean(racine, u"Cloture",
                       FBaseXiVlm->XiRelationPeriodeNotationClasse()->AppreciationsCloturees(periodeCourante, classe));
  Utilitaires()->UtilitaireDivers()->AjouterMentions(racine);

  Chaine titre;
  std::vector<uint32_t> entrees;
  if (rubrique) {
    switch (genre) {
      case 1:
        titre = u"Conseil de classe";
        entrees = {0, 1, 2, 7};
        break;
      case 2:
        titre = u"Commentaires";
        entrees = {3, 4, 5};
        break;
      case 3:
        titre = u"Vie scolaire";
        entrees = {6};
        break;
      default:
        break;
    }
  } else {
    titre = numeroBulletin != 0 ? bulletin.AppreciationsGenerales[genre].IntituleBulletin : Chaine();
    entrees = {genre};
  }
  produit.CreerNoeud(racine, u"IntituleAppreciation", -1, titre);
  if (rubrique)
    for (const uint32_t entree : entrees)
      if (affichee(entree))
        produit.CreerNoeud(racine, u"LibelleAppreciation", static_cast<int32_t>(entree + 1),
                           bulletin.AppreciationsGenerales[entree].IntituleBulletin);

  TUtilitaireHttpBulletinEtReleve& outil = *Utilitaires()->UtilitaireBulletinEtReleve();
  TXiAppreciation* appreciations = FBaseXiVlm->XiAppreciation();
  TXiRelationPeriodeNotationEleve* liensEleves = FBaseXiVlm->XiRelationPeriodeNotationEleve();
  const TypeListeCardinal eleves = TRelationClasseEleve::ListeElevesDeLaClasseNumeroParNomEleve(
      classe, calcul.DateDebutNotation, calcul.DateFinNotation);
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t numeroEleve = eleves.Element(i);
    TypeEleve eleve;
    FBaseXiVlm->XiEleve()->LireArticle(numeroEleve, eleve);
    const IXMLNode noeud = FXmlDonnee->FEleve->CreerNoeud(racine, u"Eleve", numeroEleve, -1, u"", true, true);
    // Written as computed, the special codes included.
    outil.AjouterMoyenneEleve(noeud, outil.CalculerMoyenneEleve(0, numeroEleve, true, classe), true);
    for (const uint32_t entree : entrees) {
      if (!affichee(entree)) continue;
      IXMLNode appreciation;
      if (entree == cEntreeMention) {
        TypeRelationPeriodeNotationEleve lien{};
        const uint32_t numeroLien = liensEleves->NumeroRelation(numeroEleve, periodeCourante);
        const uint32_t mention =
            numeroLien != 0 && liensEleves->TryLireArticle(numeroLien, lien) ? lien.NumeroMention : 0;
        appreciation = FXmlDonnee->FMention->CreerNoeud(noeud, u"Appreciation", mention, VlmUtilitaireHttpBulletinEtReleve::cGenreAppreciationMention, u"", false, true);
      } else {
        const uint32_t numero = appreciations->NumeroAppreciation(numeroEleve, classe, 0, periodeCourante, entree + 1);
        appreciation = FXmlDonnee->FAppreciation->CreerNoeud(noeud, u"Appreciation", numero,
                                                             static_cast<int32_t>(entree + 1), u"", false, true);
      }
      produit.CreerString(appreciation, u"Intitule", bulletin.AppreciationsGenerales[entree].IntituleBulletin);
    }
  }
}
