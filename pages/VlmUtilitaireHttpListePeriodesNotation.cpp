#include "pages/VlmUtilitaireHttpListePeriodesNotation.h"

#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/IndexXi.h"
#include "pages/RessourcesPages.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_ServiceNotation.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TUtilitaireHttpListePeriodesNotation, TConteneurHttp, nullptr)

namespace {

const TXmlUtilitaireProduit& ProduitPeriodes() { return XmlLecture::Lecteur(); }

// The kind bits that select periods of a marking kind.
uint16_t BitsDeGenreNotation(TypeGenreNotation AGenre) {
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle: return cPeriodesTrimestrielles;
    case TypeGenreNotation::Semestrielle: return cPeriodesSemestrielles;
    case TypeGenreNotation::Annuelle: return cPeriodesAnnuelles;
    default: return 0;
  }
}

bool GenreSelectionne(TypeGenreNotation AGenre, uint16_t AFlags) {
  const uint16_t bit = BitsDeGenreNotation(AGenre);
  return bit != 0 && (AFlags & bit) != 0;
}

}  // namespace

TUtilitaireHttpListePeriodesNotation::TUtilitaireHttpListePeriodesNotation(TBaseXiVlm* ABaseXiVlm,
                                                                           TXmlDonnee* AXmlDonnee,
                                                                           TUtilitaireDivers* AUtilitaireDivers)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee), FUtilitaireDivers(AUtilitaireDivers) {}

TDateTime TUtilitaireHttpListePeriodesNotation::DatePublication(uint32_t APeriode, uint32_t AClasse,
                                                                bool AReleve) const {
  TXiRelationPeriodeNotationClasse* liens = FBaseXiVlm->XiRelationPeriodeNotationClasse();
  const uint32_t numero = liens->NumeroRelation(AClasse, APeriode);
  TypeRelationPeriodeNotationClasse lien;
  if (numero == 0 || !liens->TryLireArticle(numero, lien)) return 0;
  return AReleve ? lien.DatePublicationReleve : lien.DatePublicationBulletin;
}

bool TUtilitaireHttpListePeriodesNotation::EstPublie(uint32_t APeriode, uint32_t AClasse, bool AReleve) const {
  TXiRelationPeriodeNotationClasse* liens = FBaseXiVlm->XiRelationPeriodeNotationClasse();
  const uint32_t numero = AClasse == 0 ? 0 : liens->NumeroRelation(AClasse, APeriode);
  TypeRelationPeriodeNotationClasse lien;
  if (numero == 0 || !liens->TryLireArticle(numero, lien)) return false;
  return AReleve ? bool(lien.RelevePublie) : bool(lien.BulletinPublie);
}

bool TUtilitaireHttpListePeriodesNotation::AjouterPeriode(const IXMLNode& AConteneur, uint32_t AClasse,
                                                          uint32_t AService, uint32_t APeriode, int32_t AGenre,
                                                          uint16_t AFlags) const {
  TypePeriodeNotation periode;
  if (!FBaseXiVlm->XiPeriodeNotation()->TryLireArticle(APeriode, periode)) return false;
  const IXMLNode noeud =
      FXmlDonnee->FPeriodeNotation->CreerNoeud(AConteneur, u"Periode", APeriode, AGenre, periode.Libelle, false, true);
  const bool inactive =
      AClasse != 0 &&
      (FBaseXiVlm->XiRelationPeriodeNotationClasse()->NotesCloturees(APeriode, AClasse) ||
       (AService != 0 && !FBaseXiVlm->RequetesServiceNotation()->EstPeriodeActiveDuService(APeriode, AService)));
  if (inactive) ProduitPeriodes().SetActif(noeud, u"", false);
  if ((AFlags & (cPeriodesDatesReleve | cPeriodesAvecDatesPublication)) != 0)
    ProduitPeriodes().CreerDateTime(noeud, u"DatePublication",
                                    DatePublication(APeriode, AClasse, (AFlags & cPeriodesDatesReleve) != 0), false);
  return true;
}

void TUtilitaireHttpListePeriodesNotation::AjouterPeriodes(const IXMLNode& ANoeud, ChaineVue ANomConteneur,
                                                           ChaineVue AMessage, uint16_t AFlags,
                                                           const TypeEnsembleCardinal& APeriodes, uint32_t AService,
                                                           uint32_t AClasse, int32_t AGenreConteneur) const {
  TXiPeriodeNotation* periodes = FBaseXiVlm->XiPeriodeNotation();
  const IXMLNode conteneur =
      ANomConteneur.empty() ? ANoeud : ProduitPeriodes().CreerNoeud(ANoeud, ANomConteneur, AGenreConteneur, u"");
  if ((AFlags & cPeriodesTousLesDevoirs) != 0)
    ProduitPeriodes().CreerNoeud(conteneur, u"Periode", 0, LoadResString(VlmHttpPeriodeTousLesDevoirs));

  const bool trimestres = (AFlags & cPeriodesTrimestrielles) != 0;
  const bool semestres = (AFlags & cPeriodesSemestrielles) != 0;
  Chaine libelleAnnee;
  if (trimestres && semestres)
    libelleAnnee = LoadResString(VlmHttpPeriodeAnneeComplete);
  else if (trimestres)
    libelleAnnee = LoadResString(VlmHttpPeriodeAnneeTrimestres);
  else if (semestres)
    libelleAnnee = LoadResString(VlmHttpPeriodeAnneeSemestres);
  if ((AFlags & cPeriodesAvecAnnee) != 0 && !libelleAnnee.empty()) {
    FXmlDonnee->FPeriodeNotation->CreerNoeud(conteneur, u"Periode", 0, 1, libelleAnnee, false, true);
  } else if ((AFlags & cPeriodesAnneeSiComplete) != 0 && trimestres != semestres) {
    // The year is complete once every trimester (or semester) of the set has
    // been seen; its last one dates the annual entry.
    const int32_t attendus = trimestres ? 3 : 2;
    uint8_t vus = 0;
    TDateTime date = 0;
    for (int32_t i = 0; i < APeriodes.Count(); ++i) {
      const uint32_t numero = APeriodes.Element(i);
      TypePeriodeNotation periode;
      if (!periodes->TryLireArticle(numero, periode)) continue;
      const TypePeriodeDeNotation& infos = periode.InfosPeriodeNotation;
      int32_t rang = -1;
      if (trimestres && infos.GenreNotation == TypeGenreNotation::Trimestrielle)
        rang = static_cast<int32_t>(infos.NotationTrimestrielle);
      else if (semestres && infos.GenreNotation == TypeGenreNotation::Semestrielle)
        rang = static_cast<int32_t>(infos.NotationSemestrielle);
      if (rang < 0 || rang >= attendus) continue;
      vus = static_cast<uint8_t>(vus | (1u << rang));
      if (rang == attendus - 1) date = DatePublication(numero, AClasse, (AFlags & cPeriodesDatesReleve) != 0);
    }
    if (vus == (1u << attendus) - 1) {
      const IXMLNode annee =
          FXmlDonnee->FPeriodeNotation->CreerNoeud(conteneur, u"Periode", 0, 1, libelleAnnee, false, true);
      ProduitPeriodes().CreerDateTime(annee, u"DatePublication", date, false);
    }
  }

  TypeEnsembleCardinal ecrites;
  for (int32_t i = 0; i < APeriodes.Count(); ++i) {
    const uint32_t numero = APeriodes.Element(i);
    TypePeriodeNotation periode;
    if (!periodes->TryLireArticle(numero, periode)) continue;
    if (!GenreSelectionne(periode.InfosPeriodeNotation.GenreNotation, AFlags)) continue;
    if (AjouterPeriode(conteneur, AClasse, AService, numero, 2, AFlags)) ecrites.Ajouter(numero);
  }
  if ((AFlags & cPeriodesSansModifiables) == 0) {
    // The modifiable periods come together in the index of that flag.
    TDynArray<uint32_t> numeros;
    periodes->FIndexModifiableLibelle->GetNumeros(numeros);
    bool dansModifiables = false;
    for (const uint32_t numero : numeros) {
      TypePeriodeNotation periode;
      if (!periodes->TryLireArticle(numero, periode)) continue;
      if (!periode.Modifiable) {
        if (dansModifiables) break;
        continue;
      }
      dansModifiables = true;
      if (APeriodes.Contient(numero) && AjouterPeriode(conteneur, AClasse, AService, numero, 4, AFlags))
        ecrites.Ajouter(numero);
    }
  }
  const bool ecrite = ecrites.Count() > 0;
  if ((AFlags & cPeriodesAvecParDefaut) != 0 && ecrite)
    AjouterPeriodeParDefaut(conteneur, trimestres, semestres, ecrites);
  if (!ecrite && !AMessage.empty()) ProduitPeriodes().CreerString(conteneur, u"Message", AMessage);
}

void TUtilitaireHttpListePeriodesNotation::AjouterPeriodeParDefaut(const IXMLNode& AConteneur, bool ATrimestre,
                                                                   bool ASemestre,
                                                                   const TypeEnsembleCardinal& AEcrites) const {
  TParametresAnnee* annee = FBaseXiVlm->ParametresAnnee();
  const TDateTime aujourdhui = Date();
  auto finDe = [&](TypePeriodeNotationOfficielle APeriode) {
    return annee->GetDateFinPeriodeNotationOfficielle(APeriode);
  };
  // The official periods of the mode up to today's, latest first.
  std::vector<TypeGenrePeriodeNotation> candidats;
  if (ATrimestre) {
    candidats = {pnTrimestre3, pnTrimestre2, pnTrimestre1};
    if (aujourdhui <= finDe(TypePeriodeNotationOfficielle::PremierTrimestre))
      candidats.erase(candidats.begin(), candidats.begin() + 2);
    else if (aujourdhui <= finDe(TypePeriodeNotationOfficielle::SecondTrimestre))
      candidats.erase(candidats.begin());
  } else if (ASemestre) {
    candidats = {pnSemestre2, pnSemestre1};
    if (aujourdhui <= finDe(TypePeriodeNotationOfficielle::PremierSemestre)) candidats.erase(candidats.begin());
  } else {
    candidats = {pnAnnuelle};
  }
  TXiPeriodeNotation* periodes = FBaseXiVlm->XiPeriodeNotation();
  for (const TypeGenrePeriodeNotation genre : candidats) {
    const uint32_t numero = periodes->NumeroPeriodePredefinie(genre);
    if (!AEcrites.Contient(numero)) continue;
    FXmlDonnee->FPeriodeNotation->CreerNoeud(AConteneur, u"PeriodeParDefaut", numero, -1, u"", false, true);
    return;
  }
}

void TUtilitaireHttpListePeriodesNotation::AjouterPeriodesDeClasse(const IXMLNode& ANoeud, ChaineVue ANomConteneur,
                                                                   ChaineVue AMessage, uint16_t AFlags,
                                                                   const TypeEnsembleCardinal& APeriodes,
                                                                   uint32_t AService, uint32_t AClasse,
                                                                   int32_t AGenreConteneur) const {
  const uint16_t flags = static_cast<uint16_t>(
      AFlags | BitsDeGenreNotation(FBaseXiVlm->XiClasse()->GetGenreNotation(AClasse)) | cPeriodesAvecParDefaut);
  AjouterPeriodes(ANoeud, ANomConteneur, AMessage, flags, APeriodes, AService, AClasse, AGenreConteneur);
}

void TUtilitaireHttpListePeriodesNotation::AjouterPeriodesDeGroupe(const IXMLNode& ANoeud, uint16_t AFlags,
                                                                   const TypeEnsembleCardinal& APeriodes,
                                                                   uint32_t AService, uint32_t AGroupe,
                                                                   int32_t AGenreConteneur) const {
  TypeGroupe groupe;
  const TypeGenreNotation genre =
      FBaseXiVlm->XiGroupe()->TryLireArticle(AGroupe, groupe) ? groupe.GenreNotation : TypeGenreNotation::Aucun;
  uint16_t flags = static_cast<uint16_t>(AFlags | BitsDeGenreNotation(genre) | cPeriodesAvecParDefaut);
  if (genre == TypeGenreNotation::Multiple) {
    // A group across classes of several systems offers the periods of every
    // system some class of the base follows.
    bool presents[3] = {false, false, false};
    TXiClasse* classes = FBaseXiVlm->XiClasse();
    for (const uint32_t classe : *classes) {
      const TypeGenreNotation genreClasse = classes->GetGenreNotation(classe);
      if (genreClasse >= TypeGenreNotation::Trimestrielle && genreClasse <= TypeGenreNotation::Annuelle)
        presents[static_cast<int>(genreClasse) - 1] = true;
    }
    if (presents[0]) flags |= cPeriodesTrimestrielles;
    if (presents[1]) flags |= cPeriodesSemestrielles;
    if (presents[2]) flags |= cPeriodesAnnuelles;
  }
  AjouterPeriodes(ANoeud, u"", u"", flags, APeriodes, AService, 0, AGenreConteneur);
}

void TUtilitaireHttpListePeriodesNotation::NumerosPeriodes(TypeEnsembleCardinal& APeriodes) const {
  APeriodes.Vider();
  for (const uint32_t numero : *FBaseXiVlm->XiPeriodeNotation()) APeriodes.Ajouter(numero);
}

void TUtilitaireHttpListePeriodesNotation::AjouterPeriodesClasse(const IXMLNode& ANoeud, uint32_t AClasse,
                                                                 bool AAvecAnnee, uint32_t AService) const {
  TypeEnsembleCardinal periodes;
  NumerosPeriodes(periodes);
  AjouterPeriodesDeClasse(ANoeud, u"", u"", AAvecAnnee ? cPeriodesAvecAnnee : 0, periodes, AService, AClasse, -1);
}

void TUtilitaireHttpListePeriodesNotation::AjouterPeriodesGroupe(const IXMLNode& ANoeud, uint32_t AService,
                                                                 uint32_t AGroupe, bool AAvecAnnee) const {
  TypeEnsembleCardinal periodes;
  NumerosPeriodes(periodes);
  AjouterPeriodesDeGroupe(ANoeud, AAvecAnnee ? cPeriodesAvecAnnee : 0, periodes, AService, AGroupe, -1);
}

void TUtilitaireHttpListePeriodesNotation::AjouterOngletsDEleve(uint32_t AEleve, const IXMLNode& ANoeud,
                                                                TypeGenreEspace AGenreEspace) const {
  const uint32_t classe = FBaseXiVlm->RequetesEleve()->DerniereClasseDEleveSurAnnee(AEleve);
  auto publiees = [&](bool AReleve) {
    TypeEnsembleCardinal periodes;
    for (const uint32_t periode : *FBaseXiVlm->XiPeriodeNotation())
      if (EstPublie(periode, classe, AReleve)) periodes.Ajouter(periode);
    return periodes;
  };
  const TypeEnsembleCardinal releves = publiees(true);
  const TypeEnsembleCardinal bulletins = publiees(false);
  AjouterPeriodesDeClasse(ANoeud, u"Onglet", LoadResString(VlmHttpAucunRelevePublie), 0, releves, 0, classe,
                          Onglet_Releve);
  AjouterPeriodesDeClasse(ANoeud, u"Onglet", LoadResString(VlmHttpAucunBulletinPublie), 0, bulletins, 0, classe,
                          Onglet_Bulletin);
  if (AGenreEspace == Espace_Entreprise) return;
  AjouterPeriodesDeClasse(ANoeud, u"Onglet", LoadResString(VlmHttpAucunConseilDeClassePublie), 0, bulletins, 0, classe,
                          Onglet_ConseilDeClasse);
  // The graph tab says which graphs are published before its periods.
  const IXMLNode graphes = ProduitPeriodes().CreerNoeud(ANoeud, u"Onglet", Onglet_GraphiqueResultat, u"");
  TXiPublicationSurInternet* publication = FBaseXiVlm->XiPublicationSurInternet();
  if (publication->EstGraphePublie(0)) ProduitPeriodes().CreerNoeud(graphes, u"Graphe", 0, u"");
  const TypeGenreNotation genre = FBaseXiVlm->XiClasse()->GetGenreNotation(classe);
  if (publication->EstGraphePublie(3) && classe != 0 &&
      (genre == TypeGenreNotation::Trimestrielle || genre == TypeGenreNotation::Semestrielle))
    ProduitPeriodes().CreerNoeud(graphes, u"Graphe", 3, u"");
  AjouterPeriodesDeClasse(graphes, u"", u"", cPeriodesSansModifiables | cPeriodesAnneeSiComplete | cPeriodesDatesReleve,
                          releves, 0, classe, -1);
}

void TUtilitaireHttpListePeriodesNotation::AjouterListePeriodes(const IXMLNode& ANoeud, uint8_t AChoix,
                                                                bool ATousLesMois) const {
  TParametresAnnee* annee = FBaseXiVlm->ParametresAnnee();
  const IXMLNode liste = ProduitPeriodes().CreerNoeud(ANoeud, u"ListePeriodes", -1, u"");
  auto periode = [&](int32_t AGenre, ChaineVue ALibelle, TDateTime ADebut, TDateTime AFin) {
    const IXMLNode noeud = ProduitPeriodes().CreerNoeud(liste, u"Periode", AGenre, ALibelle);
    ProduitPeriodes().CreerDateTime(noeud, u"DateDebut", ADebut, true);
    ProduitPeriodes().CreerDateTime(noeud, u"DateFin", AFin, true);
    return noeud;
  };
  if ((AChoix & cChoixAujourdhui) != 0) {
    const TDateTime aujourdhui = annee->BornerDate(0);
    periode(0, LoadResString(VlmHttpPeriodeAujourdhui), aujourdhui, aujourdhui);
  }
  if ((AChoix & cChoixSemainePrecedente) != 0)
    periode(1, LoadResString(VlmHttpPeriodeSemainePrecedente), annee->GetDateDebutSemainePrecedente(),
            annee->GetDateFinSemainePrecedente());
  if ((AChoix & cChoixSemaineEnCours) != 0)
    periode(2, LoadResString(VlmHttpPeriodeSemaineEnCours), annee->GetDateDebutSemaineCourante(),
            annee->GetDateFinSemaineCourante());
  if ((AChoix & cChoixMoisEnCours) != 0)
    periode(3, LoadResString(VlmHttpPeriodeMoisEnCours), annee->GetDateDebutMoisCourant(),
            annee->GetDateFinMoisCourant());
  if ((AChoix & cChoixAnneeComplete) != 0)
    periode(4, LoadResString(VlmHttpPeriodeAnneeComplete), annee->GetPremiereDate(), annee->GetDerniereDate());
  TXiPeriodeNotation* periodes = FBaseXiVlm->XiPeriodeNotation();
  auto officielles = [&](int32_t AGenre, std::initializer_list<TypeGenrePeriodeNotation> AGenres) {
    for (const TypeGenrePeriodeNotation genre : AGenres) {
      const uint32_t numero = periodes->NumeroPeriodePredefinie(genre);
      TypePeriodeNotation ligne;
      if (numero == 0 || !periodes->TryLireArticle(numero, ligne)) continue;
      const IXMLNode noeud = ProduitPeriodes().CreerNoeud(liste, u"Periode", AGenre, ligne.Libelle);
      FXmlDonnee->FPeriodeNotation->CreerNoeud(noeud, u"PeriodeNotation", numero, -1, u"", false, true);
      ProduitPeriodes().CreerDateTime(noeud, u"DateDebut", ligne.DateDebut, true);
      ProduitPeriodes().CreerDateTime(noeud, u"DateFin", ligne.DateFin, true);
    }
  };
  if ((AChoix & cChoixTrimestres) != 0) officielles(5, {pnTrimestre1, pnTrimestre2, pnTrimestre3});
  if ((AChoix & cChoixSemestres) != 0) officielles(6, {pnSemestre1, pnSemestre2});
  if ((AChoix & cChoixMois) != 0) {
    const TDateTime premiere = annee->GetPremiereDate();
    const TDateTime derniere = annee->GetDerniereDate();
    uint16_t an = 0;
    uint16_t mois = 0;
    uint16_t jour = 0;
    DecodeDate(premiere, an, mois, jour);
    uint16_t anFin = 0;
    uint16_t moisFin = 0;
    DecodeDate(derniere, anFin, moisFin, jour);
    TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
    while (an < anFin || (an == anFin && mois <= moisFin)) {
      const TDateTime debut = EncodeDate(an, mois, 1);
      const TDateTime fin = EncodeDate(an, mois, DaysInAMonth(an, mois));
      bool ouvert = ATousLesMois;
      for (TDateTime d = debut; !ouvert && d <= fin && d <= derniere; d += 1) ouvert = places->EstJourOuvre(true, d);
      if (ouvert) periode(7, LoadResString(*VlmHttpNomsMois[mois - 1]) + u" " + IntToStr(an), debut, fin);
      if (++mois > 12) {
        mois = 1;
        ++an;
      }
    }
  }
}
