#include "web/TraitementRequeteFichierImage.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "foundation/DictionnaireExtensions.h"
#include "http/BlackListServeurHttp.h"
#include "http/HttpChaine.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/TypesMIME.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/JournalSysteme.h"
#include "shell/Chronometre.h"
#include "shell/CustomJournal.h"
#include "shell/OptionsProduits.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "web/AnalyseRequeteXML.h"
#include "web/ServicesEchangeWeb.h"
#include "web/TypeGenreEspace.h"
#include "web/TypeHttpErreurRequete.h"

MK_DEFINIR_CLASSE(TFiltreRequeteFichierImage, TFiltreTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteFichierImage, TTraitementRequeteHttp, nullptr)

namespace {

constexpr ChaineVue kChemin = u"Telechargements/images/image.png";

// The marking choice of the graphs' data: 0 to 4; the others are the
// default marking (2).
constexpr uint32_t kChoixNotationMax = 4;
constexpr uint8_t kChoixNotationParDefaut = 2;

Chaine Champ(TMkConnexionHttp& AConnexion, const Chaine& ANom) {
  Chaine valeur;
  AConnexion.LireChampFormulaire(ANom, false, valeur);
  return valeur;
}

// A side of the image: 0 for nothing or a negative number, capped.
int32_t Cote(TMkConnexionHttp& AConnexion, const Chaine& ANom, int32_t AMax) {
  return std::clamp(_THttpChaine::StringToInteger(Champ(AConnexion, ANom)), 0, AMax);
}

// The answer of every refusal: no body at all.
void NonTrouve(TReponseHttp& AReponse) {
  AReponse.SetCorpsStream(nullptr);
  AReponse.DefinirStatut(404, u"Not Found", Chaine());
  AReponse.Corps.clear();
}

// The row number a reference of the session names in a table; 0 when it
// names none. False when the reference does not decipher (the session's
// error 22). A reference the request does not carry names nothing: it is
// not handed to the session, whose cipher would take the empty text for a
// forged one (and end the session).
template <class TTable>
bool Reference(Objet_AnalyseRequeteXML& AAnalyse, uint32_t ASession, const Chaine& AJeton, TTable* ATable,
               uint32_t& ANumero) {
  ANumero = 0;
  if (AJeton.empty()) return true;
  TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
  const uint32_t ident = AAnalyse.DeChiffrementNumeroRessourcePourLaSession(ASession, AJeton, erreur);
  if (erreur == HttpErreurRequete_ChiffrementRessourceIncorrect) return false;
  if (ident != 0 && ATable != nullptr) ANumero = ATable->GetNumeroDIdent(ident);
  return true;
}

// Whether the user of a session of that space may see the pupil's results.
bool EleveVisible(TBaseXiVlm& ABase, TypeGenreEspace AEspace, uint32_t AUtilisateur, uint32_t AEleve) {
  if (AEleve == 0 || !ABase.XiEleve()->ArticleExiste(AEleve)) return false;
  switch (AEspace) {
    case Espace_Eleve:
      return AUtilisateur == AEleve;
    case Espace_Parent: {
      if (AUtilisateur == 0) return false;
      const TypeListeCardinal enfants = TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(AUtilisateur);
      for (int32_t i = 0; i < enfants.Count(); ++i)
        if (enfants.Element(i) == AEleve) return true;
      return false;
    }
    default:
      return false;
  }
}

}  // namespace

bool TFiltreRequeteFichierImage::EstConcernePar(const Chaine& AUrl) { return ChaineVue(AUrl).find(kChemin) == 1; }

bool TCibleRapportImage::Lancer(IPagesRapport& APages) {
  if (!APages.PagesGenerees()) APages.GenererPages();
  if (!APages.ValiderGeneration()) return false;
  std::vector<uint8_t> image = APages.RendrePageEnPng(1, LargeurImage, HauteurImage);
  auto flux = std::make_unique<TMemoryStream>();
  flux->Write(image.data(), static_cast<int32_t>(image.size()));
  flux->SetPosition(0);
  FReponse.SetCorpsStream(std::move(flux));
  FReponse.Corps.clear();
  FReponse.TypeMime = TTypesMIME::C_ApplicationOctetStream();
  APages.LibererPages();
  return true;
}

void TTraitementRequeteFichierImage::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                     TReponseHttp& AReponse) {
  std::unique_ptr<TChronometre> chrono;
  if (GOptionsApplicationServeurHttp.Debug) {
    chrono = std::make_unique<TChronometre>(u"generation image graphe");
    chrono->Demarrer();
  }
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  const TServicesEchangeWeb& services = ServicesEchangeWeb();
  Objet_AnalyseRequeteXML* analyse = services.AnalyseRequeteXML;
  if (base == nullptr || analyse == nullptr) {
    NonTrouve(AReponse);
    return;
  }
  TGardeCurseur curseurEleves(base->XiEleve());

  const uint32_t session = _THttpChaine::StringToCardinal(Champ(AConnexion, u"Session"));
  const uint32_t utilisateur = analyse->NumeroAccesUtilisateurSession(session);
  const TypeGenreEspace espace = analyse->GenreEspaceSession(session);
  const int32_t largeur = Cote(AConnexion, u"L", cLargeurMax);
  const int32_t hauteur = Cote(AConnexion, u"H", cHauteurMax);

  const auto refuserChiffrement = [&] {
    if (services.BlackList) services.BlackList->AjouterEvenementSurBlackList(AConnexion, E_A_ChiffrementRessourceIncorrect);
    NonTrouve(AReponse);
  };
  uint32_t eleve = 0;
  if (!Reference(*analyse, session, Champ(AConnexion, u"R"), base->XiEleve(), eleve)) {
    refuserChiffrement();
    return;
  }
  if (!EleveVisible(*base, espace, utilisateur, eleve)) {
    NonTrouve(AReponse);
    return;
  }

  const TypeGenreGrapheResultats genre =
      _THttpChaine::StringToCardinal(Champ(AConnexion, u"G")) == GGR_Histogramme ? GGR_Histogramme : GGR_Araignee;
  TXiPublicationSurInternet* publication = base->XiPublicationSurInternet();
  if (!publication->EstOngletPublie(espace, Onglet_GraphiqueResultat) || !publication->EstGraphePublie(genre)) {
    NonTrouve(AReponse);
    return;
  }

  TSourceImprimableEleveClasse source;
  source.NumeroEleve = eleve;
  source.GenreDonnees = TypeGenreDonneesGraphe::Eleve;
  const uint32_t choix = _THttpChaine::StringToCardinal(Champ(AConnexion, u"N"));
  source.ChoixNotation = choix > kChoixNotationMax ? kChoixNotationParDefaut : static_cast<uint8_t>(choix);
  uint32_t periode = 0;
  if (genre == GGR_Histogramme) {
    source.ChoixNotation = kChoixNotationParDefaut;
  } else if (!Reference(*analyse, session, Champ(AConnexion, u"P"), base->XiPeriodeNotation(), periode)) {
    refuserChiffrement();
    return;
  }
  source.NumeroPeriode = periode;
  if (periode == 0) {
    source.DateDebut = base->ParametresAnnee()->GetPremiereDate();
    source.DateFin = base->ParametresAnnee()->GetDerniereDate();
  }

  const IPtr<IFabriqueRapportTrv> fabrique = GetExtensionTypee<IFabriqueRapportTrv>();
  if (!fabrique) {
    NonTrouve(AReponse);
    return;
  }
  TCibleRapportImage cible(AReponse);
  cible.GenreCible = impCiblePublication;
  cible.FormatImage = impPersonnalise;
  cible.LargeurImage = largeur;
  cible.HauteurImage = hauteur;
  const IPtr<IRapportTrv> rapport = fabrique->CreerRapport(cible);
  TOptionsRapport& optionsRapport = rapport->OptionsRapport();
  optionsRapport.MargeHaut = 0.5;
  optionsRapport.MargeBas = optionsRapport.MargeGauche = optionsRapport.MargeDroite = 0;
  optionsRapport.FDebugTrace = GOptionsApplicationServeurHttp.Debug && Champ(AConnexion, u"Debug") == u"1";
  optionsRapport.FormatImage = impPersonnalise;

  TOptionsGraphe& options = rapport->AjouterGraphe(genre);
  options.TaillePolice = 10;
  options.Genre = genre;
  options.GenreDonnees = TypeGenreDonneesGraphe::Eleve;
  options.LigneMatieresEnPied = true;
  options.TitreNominatif = true;
  options.AvecServicesNonAffiches = true;
  if (genre == GGR_Histogramme) {
    options.LargeurDynamique = true;
    options.OrdreMatieres = TypeOrdreMatieresGraphe::Alphabetique;
    options.AvecMoyenneClasse = false;
    options.AvecValeursSurBarres = true;
    options.AvecLibellesBarres = true;
  } else {
    options.OrdreMatieres = TypeOrdreMatieresGraphe::Bulletin;
    options.AvecMoyenneClasse = true;
    options.AvecMoyenneGeneraleClasse = publication->PublierMoyGeneraleClasse();
    options.AvecMoyenneGeneraleEleve = publication->PublierMoyGeneraleEleve();
  }
  rapport->RemplacerSources(source);

  bool reussi = false;
  try {
    reussi = rapport->Executer();
  } catch (const Exception& E) {
    // The image is refused like a missing file; the fault stays in the
    // exceptions journal.
    TCustomJournal::EcrireDansJournal(u"Exceptions", u"[TTraitementRequeteFichierImage] " + E.Message());
    reussi = false;
  }
  if (!reussi) {
    rapport->LibererPages();
    NonTrouve(AReponse);
  }
  if (chrono) {
    chrono->Arreter();
    SortieDebogueur(u"*** generation image graphe " + chrono->FormaterDuree(chrono->CompteurFin() - chrono->CompteurDebut()));
  }
}
