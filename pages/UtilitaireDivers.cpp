#include "pages/UtilitaireDivers.h"

#include <cmath>

#include "base/BaseXiVlm.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "foundation/BaseCourante.h"
#include "foundation/Domaine.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "link/I_GestionnaireCacheFichiersExternes.h"
#include "pages/RessourcesPages.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/ThreadPrincipal.h"
#include "queries/Requetes_Places.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/HttpRessource.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXi.h"

MK_DEFINIR_CLASSE(THttpDivers, TClasseNonInstanciable, nullptr)
MK_DEFINIR_CLASSE(TUtilitaireDivers, TConteneurHttp, nullptr)

namespace {

// The cache fetches files of higher priority first; a page that links a
// file is about to have it asked for.
constexpr uint32_t cPrioriteFichierLie = 2;

// The external file is downloaded before the files nobody links to.
void AvancerFichierExterne(int32_t ABase, uint32_t ANumeroFichierExterne) {
  // Only a base that exists is asked: looking it up must not instantiate it.
  if (!ListeNetBases::NetBaseAssignee(ABase)) return;
  const Stockage::TGardeBaseCourante garde(ABase);
  if (TNetBase* base = ListeNetBases::NetBaseCourante()) {
    IPtr<IGestionnaireCacheFichiersExternes> cache =
        Supports<IGestionnaireCacheFichiersExternes>(base->CommeInterface());
    if (cache) cache->ChangerPriorite(ANumeroFichierExterne, cPrioriteFichierLie);
  }
}

// Typed values and plain nodes need only the stateless product utility.
const TXmlUtilitaireProduit& Produit() { return XmlLecture::Lecteur(); }

// Whole days: a holiday covers its whole last day, and the span asked for
// may carry a time of day.
double Jour(TDateTime ADate) { return std::floor(ADate); }

}  // namespace

TypeDomaine THttpDivers::DomaineDUneSemaine(uint32_t ASemaine) {
  TypeDomaine domaine;
  if (ASemaine >= 1 && ASemaine <= 55) domaine.Inclure(static_cast<uint8_t>(ASemaine));
  return domaine;
}

Chaine THttpDivers::GetUrlFichierExterne(TGestionnaireFichiersPubliesRurovEra* AGestionnaireFichiersPublies,
                                         uint32_t ANumeroFichierExterne) {
  Chaine url;
  if (AGestionnaireFichiersPublies != nullptr) {
    if (TInfosPublicationFichierExterne* infos =
            AGestionnaireFichiersPublies->GetInfosPublicationFichierExterne(ANumeroFichierExterne))
      url = infos->FUrl;
  }
  // The file is asked for sooner: a change of the cache's table, which the
  // main thread keeps; a page built on a request thread hands it over.
  if (EstThreadPrincipal()) {
    AvancerFichierExterne(Stockage::BaseCourante, ANumeroFichierExterne);
  } else {
    PosterSurThreadPrincipal([base = Stockage::BaseCourante, ANumeroFichierExterne] {
      AvancerFichierExterne(base, ANumeroFichierExterne);
    });
  }
  return url;
}

TUtilitaireDivers::TUtilitaireDivers(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                     TGestionnaireFichiersPubliesRurovEra* AGestionnaireFichiersPublies)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee), FGestionnaireFichiersPublies(AGestionnaireFichiersPublies) {}

Chaine TUtilitaireDivers::GetUrlFichierExterne(uint32_t ANumeroFichierExterne) const {
  return THttpDivers::GetUrlFichierExterne(FGestionnaireFichiersPublies, ANumeroFichierExterne);
}

void TUtilitaireDivers::AppelerAvecUrlFichierExterne(void* ADonnees, uint32_t ANumeroFichierExterne, void* AContexte,
                                                     TRappelUrlFichierExterne ARappel,
                                                     void* ADonneesUtilisateur) const {
  const Chaine url = GetUrlFichierExterne(ANumeroFichierExterne);
  if (ARappel != nullptr) ARappel(ADonneesUtilisateur, url, ADonnees, AContexte);
}

uint32_t TUtilitaireDivers::PlaceCouranteDeDate(TDateTime ADate) const {
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const TDateTime maintenant = Now();
  // The places count from the grid's first day: a date before it gives a
  // negative place, which the unsigned arithmetic of the query wraps.
  const int32_t place =
      static_cast<int32_t>(places->PlaceDeDateHeure(Jour(ADate) + (maintenant - std::floor(maintenant))));
  if (place < 0) return 0;
  int32_t semaine = 0;
  bool trouve = false;
  return places->DecomposerPlace(static_cast<uint32_t>(place), semaine, trouve);
}

void TUtilitaireDivers::AjouterCalendrier(const IXMLNode& ANoeudReponse, const IXMLNode& ANoeudParametres) const {
  // A missing or unreadable bound is 0: no date value is written for it.
  const TDateTime dateDebut = XmlLecture::DateTime(ANoeudParametres, u"DateDebut", true).value_or(0);
  const TDateTime dateFin = XmlLecture::DateTime(ANoeudParametres, u"DateFin", true).value_or(0);
  Produit().CreerDateTime(ANoeudReponse, u"PremiereDate", dateDebut, true);
  Produit().CreerDateTime(ANoeudReponse, u"DerniereDate", dateFin, true);
  const IXMLNode ferie = Produit().AjouterNoeud(ANoeudReponse, u"Ferie");
  Produit().AjouterAttribut(ferie, u"", u"N", Variant(int32_t(0)));

  TXiJourFerie* jours = FBaseXiVlm->XiJourFerie();
  TDynArray<uint32_t> numeros;
  jours->FIndexDateDebut->GetNumeros(numeros);
  for (const uint32_t numero : numeros) {
    TypeJourFerie jour;
    if (!jours->TryLireArticle(numero, jour)) continue;
    if (Jour(jour.DateDebut) > Jour(dateFin) || Jour(jour.DateFin) < Jour(dateDebut)) continue;
    const IXMLNode vacance = FXmlDonnee->FJourFerie->CreerNoeud(ferie, u"Vacance", numero, -1, u"", false, true);
    Produit().CreerDateTime(vacance, u"DateDebut", jour.DateDebut, true);
    Produit().CreerDateTime(vacance, u"DateFin", jour.DateFin, true);
  }
}

void TUtilitaireDivers::AjouterMentions(const IXMLNode& APere) const {
  const IXMLNode mentions = Produit().CreerNoeud(APere, u"Mentions", -1, u"");
  Produit().CreerNoeud(mentions, u"Mention", -1, LoadResString(AucuneMention));
  TXiMention* table = FBaseXiVlm->XiMention();
  for (const uint32_t numero : *table) {
    TypeMention mention;
    if (!table->TryLireArticle(numero, mention)) continue;
    FXmlDonnee->FMention->CreerNoeud(mentions, u"Mention", numero, -1, mention.Libelle, false, true);
  }
}

void TUtilitaireDivers::AjouterFichesResponsables(const IXMLNode& APere, uint32_t ANumeroEleve) const {
  const IXMLNode fiches = Produit().CreerNoeud(APere, u"FichesResponsables", -1, u"");
  TXiRelationEleveResponsable* relations = FBaseXiVlm->XiRelationEleveResponsable();
  TXiResponsable* responsables = FBaseXiVlm->XiResponsable();
  const TypeListeCardinal relationsLegales = relations->GetRelationsLegalesDEleve(ANumeroEleve);
  for (int32_t i = 0; i < relationsLegales.Count(); ++i) {
    TypeRelationEleveResponsable relation;
    if (!relations->TryLireArticle(relationsLegales.Element(i), relation)) continue;
    const IXMLNode fiche = FXmlDonnee->CreerNoeudParGenre(fiches, u"R", relation.NumeroResponsable,
                                                          HttpRessource_Responsable, u"", false, true);
    if (!fiche) continue;
    TypeCoordonnees coordonnees;
    responsables->GetCoordonnees(relation.NumeroResponsable, coordonnees);
    Produit().CreerCardinal(fiche, u"I_RLegal", relation.ResponsableLegal);
    Produit().CreerString(fiche, u"TelFixe", coordonnees.TelephoneFixe);
    Produit().CreerString(fiche, u"TelP", coordonnees.TelephonePortable.Numero);
    Produit().CreerString(fiche, u"IndP", coordonnees.TelephonePortable.Indicatif);
    Produit().CreerString(fiche, u"TelAutre", coordonnees.AutreTelephone);
    if (coordonnees.SMSAutorise) Produit().CreerBoolean(fiche, u"AccepteSMS", true);
  }
}

bool TUtilitaireDivers::EstProfesseurDeLaClasse(uint32_t AClasse, uint32_t AProfesseur) const {
  if (FBaseXiVlm->XiClasse()->EstProfesseurPrincipal(AClasse, AProfesseur, 0)) return true;
  TXiService& services = *FBaseXiVlm->XiService();
  const TypeListeCardinal servicesClasse = services.NumerosServicesDeClasse(AClasse, true);
  for (int32_t i = 0; i < servicesClasse.Count(); ++i)
    if (services.NumerosProfesseursDeService(servicesClasse.Element(i)).Contient(AProfesseur)) return true;
  return false;
}
