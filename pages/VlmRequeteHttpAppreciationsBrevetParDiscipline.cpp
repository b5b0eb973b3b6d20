#include "pages/VlmRequeteHttpAppreciationsBrevetParDiscipline.h"

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmAppreciationAnnuelle.h"
#include "domain/VlmEleve.h"
#include "domain/VlmExamenScolaire.h"
#include "domain/VlmRelationClasseEleve.h"
#include "domain/VlmService.h"
#include "pages/ListeUtilitaires.h"
#include "pages/UtilitaireDivers.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/ExceptionsHttp.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireVlm.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpAppreciationsBrevetParDiscipline, TRequeteHttpConsultation, nullptr)

namespace {

constexpr char16_t cAucunService[] = u"Aucun service n'est affecté à cette discipline brevet.";

}  // namespace

void TRequeteHttpAppreciationsBrevetParDiscipline::Traiter(TypeParametresHttpConsultation& AParametres) {
  const uint32_t utilisateur = AParametres.NumeroUtilisateur;
  const IXMLNode parametres = AParametres.NoeudParametres;
  const uint32_t classe = XmlLecture::Article(*FXmlDonnee->FClasse, parametres, u"Classe").value_or(0);
  const uint32_t meta = XmlLecture::Article(*FXmlDonnee->FMetaMatiere, parametres, u"MetaMatiere").value_or(0);
  if (classe == 0) TExceptionLectureXmlHttp::Declencher(ClassName() + u" - classe inexistante");
  if (meta == 0) TExceptionLectureXmlHttp::Declencher(ClassName() + u" - discipline inexistante");

  if (!Utilitaires()->UtilitaireDivers()->EstProfesseurDeLaClasse(classe, utilisateur))
    TExceptionLectureXmlHttp::Declencher(u"l'utilisateur n'a pas acces a la classe");

  // Declared in this order, the guards end as the page asks: the teacher
  // reset to none, then the pupil's, exam's and class's cursors.
  const TGardeCurseurSurArticle gardeClasse(FBaseXiVlm->XiClasse(), classe);
  const TGardeCurseur gardeExamen(FBaseXiVlm->XiExamenScolaire());
  const TGardeCurseur gardeEleve(FBaseXiVlm->XiEleve());
  const TGardeCurseur gardeAppreciations(FBaseXiVlm->XiAppreciationAnnuelle());
  const VlmEleve::TGardeProfesseurCourant professeur(utilisateur, false);

  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode& racine = AParametres.Noeud;
  utilitaire.CreerNoeud(racine, u"IntituleAppreciation", -1, u"Appréciation");
  const IXMLNode liste = utilitaire.CreerNoeud(racine, u"ListeEleves", -1, u"");

  TypeClasse ligneClasse;
  FBaseXiVlm->XiClasse()->LireArticle(classe, ligneClasse);
  const TRequetesCalculMoyenne& calcul = *FBaseXiVlm->RequetesCalculMoyenne();
  // The class's mark: the plain mean of its pupils' marks of the year in
  // the discipline, each taken as the pupil's own page shows it.
  TypeTableauDeNotes moyennes;
  bool avecEleve = false;
  const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
  const TypeListeCardinal eleves = TRelationClasseEleve::ListeElevesDeLaClasseNumeroParNomEleve(
      classe, annee.GetPremiereDate(), annee.GetDerniereDate());
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t eleve = eleves.Element(i);
    TypeEleve ligneEleve;
    FBaseXiVlm->XiEleve()->LireArticle(eleve, ligneEleve);
    FBaseXiVlm->XiEleve()->GestionCourant()->Acceder(eleve);
    FBaseXiVlm->XiExamenScolaire()->GestionCourant()->Acceder(ligneEleve.NumeroExamenScolaire);
    TypeNote brute = cNoteNonNotee;
    TypeNote moyenne = cNoteNonNotee;
    ServiceTrv_RelationPeriodeNotationService::CalculerMoyennesGeneralesDeMetaMatiereDeLEleveAnnee(meta, 0, classe,
                                                                                                  brute, moyenne);
    calcul.AjouterNote(moyenne, cNoteCoefficientNeutre, false, false, false, calcul.BaremeParDefaut(), false,
                       moyennes);
    if (TService::PremierServiceDeDisciplineDEleve(meta) == 0) continue;
    avecEleve = true;
    const IXMLNode noeud = FXmlDonnee->FEleve->CreerNoeud(liste, u"Eleve", eleve, -1, u"", false, true);
    const IXMLNode examen = utilitaire.CreerNoeud(noeud, u"ExamenScolaire", -1, u"");
    Chaine texte;
    VlmExamenScolaire::AbreviationExamenCourant(texte);
    utilitaire.CreerString(examen, u"Abreviation", texte);
    VlmExamenScolaire::LibelleSerieExamenCourant(false, texte);
    utilitaire.CreerString(examen, u"LibelleLong", texte);
    utilitaire.CreerNote(noeud, u"MoyenneEleve", moyenne);
    const bool editable = VlmAppreciationAnnuelle::ProfesseurSaisitDiscipline(utilisateur, meta, eleve, classe);
    utilitaire.CreerBoolean(noeud, u"Editable", editable);
    if (!editable) continue;
    if (VlmAppreciationAnnuelle::ChercherAppreciationAnnuelle(meta, ligneClasse.NumeroNiveau))
      FXmlDonnee->FAppreciationAnnuelle->CreerNoeud(
          noeud, u"Appreciation", OutilsCurseur::NumeroCourant(FBaseXiVlm->XiAppreciationAnnuelle()), -1, u"",
          false, true);
    else
      utilitaire.AjouterNoeud(noeud, u"Appreciation");
  }
  if (!avecEleve) utilitaire.CreerString(racine, u"Message", cAucunService);
  utilitaire.CreerNote(racine, u"MoyenneClasse",
                       calcul.CalculerMoyenne(moyennes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                              Type_Arrondi::TypeArrondi::PasDArrondi));
}
