#include "services/timetable/ImplServiceTrv_Disponibilite.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/Requetes_CalculDisponibilite.h"
#include "queries/Requetes_Disponibilite.h"
#include "queries/Requetes_Domaines.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_DEFINIR_CADRE_SERVICE(TServiceDisponibilite, IServiceDisponibilite, DescriptionServiceDisponibilite,
                         cMasqueClientsTrvEtVlm)

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace ImplDisponibilite {

const TResourceString rsPlacesInversees{
    "services.DisponibilitePlacesInversees",
    u"Places de disponibilité inversées : la première (%d) dépasse la dernière (%d)"};

constexpr uint32_t cDerniereSemaine = 52;

// The flags of a computed grid's cell that name a kind the rebuild knows.
constexpr uint32_t cDrapeauxGenres = cDrapeauIndisponibiliteDure | cDrapeauIndisponibiliteSouple | cDrapeauVoeu;

bool EstVide(const TypeDomaine& ADomaine) { return ADomaine.NombreSemaines() == 0; }

// The weeks AFirst to ALast clamped to 1 to 52 (none when reversed).
TypeDomaine Plage(int64_t APremiere, int64_t ADerniere) {
  TypeDomaine domaine;
  const int64_t premiere = std::max<int64_t>(APremiere, 1);
  const int64_t derniere = std::min<int64_t>(ADerniere, cDerniereSemaine);
  if (premiere <= derniere) domaine.InclurePlage(uint8_t(premiere), uint8_t(derniere));
  return domaine;
}

TypeDomaine Frequence(const TypeDomainesFrequences& ADomaines, TypeFrequencePlace AFrequence) {
  return ADomaines[static_cast<size_t>(AFrequence)];
}

constexpr TypeFrequencePlace cQuinzaines[] = {TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2};

// A run of places [Debut, Fin]; Existe false for none.
struct TypeMorceau {
  bool Existe = false;
  uint32_t Debut = 0;
  uint32_t Fin = 0;
  // Part of the block beyond the row (else the row's own part).
  bool DansBloc = false;
};

// The block [a, c] cut against the row [d, e] that overlaps it.
struct TypeDecoupe {
  TypeMorceau Milieu;
  TypeMorceau Gauche;
  TypeMorceau Droite;
};

TypeDecoupe Decouper(uint32_t a, uint32_t c, uint32_t d, uint32_t e) {
  TypeDecoupe decoupe;
  decoupe.Milieu = {true, std::max(a, d), std::min(c, e), true};
  if (d > a)
    decoupe.Gauche = {true, a, d - 1, true};
  else if (d < a)
    decoupe.Gauche = {true, d, a - 1, false};
  if (e < c)
    decoupe.Droite = {true, e + 1, c, true};
  else if (e > c)
    decoupe.Droite = {true, c + 1, e, false};
  return decoupe;
}

bool SeChevauchent(const TypeDisponibilite& ALigne, uint32_t ADebut, uint32_t AFin) {
  return ALigne.PlaceDebut <= AFin && ALigne.PlaceFin >= ADebut;
}

// The kind of availability a computed cell's flags stand for.
TypeGenreDisponibilite GenreDeDrapeaux(uint32_t ADrapeaux) {
  if ((ADrapeaux & cDrapeauIndisponibiliteDure) != 0) return GD_IndisponibiliteDure;
  if ((ADrapeaux & cDrapeauIndisponibiliteSouple) != 0) return GD_IndisponibiliteSouple;
  if ((ADrapeaux & cDrapeauVoeu) != 0) return GD_Voeu;
  return GD_IndisponibiliteDure;
}

TypeGenreRessource GenreRessourceDe(TypeGenreArticleDispo AGenre) {
  switch (AGenre) {
    case GA_Classe: return TypeGenreRessource::Classe;
    case GA_Salle: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Professeur;
  }
}

}  // namespace ImplDisponibilite

TXiDisponibilite& TServiceDisponibilite::Xi() const { return *BaseTrv().XiDisponibilite(); }

TypeDisponibilite TServiceDisponibilite::Lire(uint32_t ANumero) const {
  TypeDisponibilite ligne;
  Xi().LireArticle(ANumero, ligne);
  return ligne;
}

TypeListeCardinal TServiceDisponibilite::Lignes(TypeGenreArticleDispo AGenre, uint32_t ANumero,
                                                TypeGenreDisponibilite AGenreDispo) const {
  return Xi().NumerosDisponibilitesDArticleDeGenreDansDomaine(ANumero, AGenre, DomaineComplet, AGenreDispo);
}

uint32_t TServiceDisponibilite::NumeroArticleParDefaut(TypeGenreArticleDispo AGenre) const {
  switch (AGenre) {
    case GA_Professeur: return BaseTrv().XiProfesseur()->GetNumeroProfesseurVide();
    case GA_Classe: return BaseTrv().XiClasse()->GetNumeroClasseVide();
    case GA_Salle: return BaseTrv().XiSalle()->NumeroSalleVide();
    case GA_Cours: break;
  }
  return 0;
}

// ---- Plain operations

void TServiceDisponibilite::CreerSurModele(TypeDisponibilite& ADisponibilite, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ADisponibilite);
}

uint32_t TServiceDisponibilite::CreerLigne(TypeGenreArticleDispo AGenre, uint32_t ANumero,
                                           TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                                           const TypeDomaine& ADomaine) {
  return CreationInitialisee(Xi(), [&](TypeDisponibilite& ALigne) {
    ALigne.GenreArticle = AGenre;
    ALigne.NumeroArticle = ANumero;
    ALigne.GenreDisponibilite = AGenreDispo;
    ALigne.PlaceDebut = ADebut;
    ALigne.PlaceFin = AFin;
    ALigne.DomaineDisponibilite = ADomaine;
  });
}

void TServiceDisponibilite::Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                                  TypeGenreDisponibilite AGenreDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin,
                                  const TypeDomaine& ADomaineDisponibilite, uint32_t& ANumeroCree) {
  ANumeroCree =
      CreerLigne(AGenreArticle, ANumeroArticle, AGenreDisponibilite, APlaceDebut, APlaceFin, ADomaineDisponibilite);
}

void TServiceDisponibilite::ModifierPlaces(uint32_t ANumeroDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin) {
  ModificationSansControle(Xi(), ANumeroDisponibilite, [&](TypeDisponibilite& ALigne) {
    ALigne.PlaceDebut = APlaceDebut;
    ALigne.PlaceFin = APlaceFin;
  });
}

void TServiceDisponibilite::ModifierDomaine(uint32_t ANumeroDisponibilite, const TypeDomaine& ADomaine) {
  const TypeDisponibilite ligne = Lire(ANumeroDisponibilite);
  // Only a domain without any bit at all deletes: weeks beyond 52 still
  // make a domain to write.
  if (ADomaine.Image() == 0) {
    Supprimer(ANumeroDisponibilite);
    return;
  }
  if (ADomaine == ligne.DomaineDisponibilite) return;
  ModificationChampSansControle(Xi(), ANumeroDisponibilite, &TypeDisponibilite::DomaineDisponibilite, ADomaine);
}

void TServiceDisponibilite::Supprimer(uint32_t ANumeroDisponibilite) {
  Suppression(Xi(), ANumeroDisponibilite, Controle::Existence);
}

// ---- Copies and standard availabilities

IPtr<IResultat> TServiceDisponibilite::CopierArticle(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticleSrc,
                                                     uint32_t ANumeroArticleDest, TypeOptionOperationTableau AOption) {
  const TDynArray<uint32_t> source = Xi().NumerosDisponibilitesDArticle(ANumeroArticleSrc, AGenreArticle).VersTableau();
  return OperationTableau(GenreTableau::Creation, Comptage::SansSucces, Xi(), source, AOption, [&](uint32_t ANumero) {
    TypeDisponibilite copie = Lire(ANumero);
    copie.NumeroArticle = ANumeroArticleDest;
    uint32_t cree = 0;
    CreerSurModele(copie, cree);
  });
}

void TServiceDisponibilite::AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) {
  if (AGenreArticle == GA_Cours) return;
  DansTransaction([&] {
    const uint32_t defaut = NumeroArticleParDefaut(AGenreArticle);
    const uint32_t nonDesigne =
        AGenreArticle == GA_Professeur ? BaseTrv().XiProfesseur()->GetNumeroProfesseurNonDesigne() : 0;
    TXi* table = AGenreArticle == GA_Professeur ? static_cast<TXi*>(BaseTrv().XiProfesseur())
                 : AGenreArticle == GA_Classe   ? static_cast<TXi*>(BaseTrv().XiClasse())
                                                : static_cast<TXi*>(BaseTrv().XiSalle());
    for (const uint32_t article : NumerosArticles(*table)) {
      if (article == defaut || (nonDesigne != 0 && article == nonDesigne)) continue;
      SupprimerTableau(Xi().NumerosDisponibilitesDArticle(article, AGenreArticle).VersTableau(), OOT_AnnulerSiErreur);
      CopierArticle(AGenreArticle, defaut, article, OOT_AnnulerSiErreur);
    }
  });
}

void TServiceDisponibilite::AffecterValeursStandards(TypeGenreArticleDispo AGenre,
                                                     const TTypeDisponibiliteDynArray& ATableauArticles) {
  if (AGenre != GA_Professeur && AGenre != GA_Classe) throw EArgumentInvalide(Chaine());
  const uint32_t defaut = NumeroArticleParDefaut(AGenre);
  for (const TypeDisponibilite& ligne : ATableauArticles)
    if (ligne.GenreArticle != AGenre || ligne.NumeroArticle != defaut) throw EArgumentInvalide(Chaine());
  DansTransaction([&] {
    SupprimerTableau(Xi().NumerosDisponibilitesDArticle(defaut, AGenre).VersTableau(), OOT_AnnulerSiErreur);
    for (const TypeDisponibilite& ligne : ATableauArticles) {
      TypeDisponibilite copie = ligne;
      uint32_t cree = 0;
      CreerSurModele(copie, cree);
    }
  });
}

// ---- Block operations

namespace ImplDisponibilite {

void VerifierBloc(uint32_t ADebut, uint32_t AFin) {
  if (ADebut > AFin)
    throw EArgumentInvalide(
        Format(LoadResString(rsPlacesInversees), {static_cast<int64_t>(ADebut), static_cast<int64_t>(AFin)}));
}

}  // namespace ImplDisponibilite

void TServiceDisponibilite::EnleverArticleNumero(const TypeGenreArticleDispo& AGenreArticle, uint32_t ANumeroArticle,
                                                 const TypeGenreDisponibilite& AGenreDispo, uint32_t ADebut,
                                                 uint32_t AFin, const TypeDomaine& ADomaine) {
  ImplDisponibilite::VerifierBloc(ADebut, AFin);
  if (ImplDisponibilite::EstVide(ADomaine)) return;
  Enlever(AGenreArticle, ANumeroArticle, AGenreDispo, ADebut, AFin, ADomaine);
}

void TServiceDisponibilite::Enlever(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo,
                                    uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine) {
  DansTransaction([&] {
    const TypeListeCardinal lignes = Lignes(AGenre, ANumero, AGenreDispo);
    uint32_t numero = 0;
    TypeDisponibilite ligne{};
    for (int32_t i = 0; i < lignes.Count() && numero == 0; ++i) {
      ligne = Lire(lignes.Element(i));
      if (ImplDisponibilite::SeChevauchent(ligne, ADebut, AFin)) numero = lignes.Element(i);
    }
    if (numero == 0) return;
    const ImplDisponibilite::TypeDecoupe decoupe =
        ImplDisponibilite::Decouper(ADebut, AFin, ligne.PlaceDebut, ligne.PlaceFin);
    const TypeDomaine semaines = ligne.DomaineDisponibilite;
    // A row none of whose weeks is taken off stays whole: cutting it would
    // only split it into runs of the same weeks.
    const bool touchee = SeRencontrent(semaines, ADomaine);
    if (touchee) {
      const TypeDomaine reste = semaines - ADomaine;
      if (!ImplDisponibilite::EstVide(reste)) {
        ModifierDomaine(numero, reste);
        ModifierPlaces(numero, decoupe.Milieu.Debut, decoupe.Milieu.Fin);
      } else {
        Supprimer(numero);
      }
    }
    for (const ImplDisponibilite::TypeMorceau& morceau : {decoupe.Gauche, decoupe.Droite}) {
      if (!morceau.Existe) continue;
      if (morceau.DansBloc)
        Enlever(AGenre, ANumero, AGenreDispo, morceau.Debut, morceau.Fin, ADomaine);
      else if (touchee)
        CreerLigne(AGenre, ANumero, AGenreDispo, morceau.Debut, morceau.Fin, semaines);
    }
  });
}

void TServiceDisponibilite::AjouterArticleNumero(const TypeGenreArticleDispo& AGenreArticle, uint32_t ANumeroArticle,
                                                 const TypeGenreDisponibilite& AGenreDispo, uint32_t ADebut,
                                                 uint32_t AFin, const TypeDomaine& ADomaine) {
  ImplDisponibilite::VerifierBloc(ADebut, AFin);
  // No week to add: a row of no week would be kept for nothing.
  if (ImplDisponibilite::EstVide(ADomaine)) return;
  Ajouter(AGenreArticle, ANumeroArticle, AGenreDispo, ADebut, AFin, ADomaine);
}

void TServiceDisponibilite::Ajouter(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo,
                                    uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, bool AFusionSeule) {
  DansTransaction([&] {
    if (!AFusionSeule)
      AjouterSurLeBloc(AGenre, ANumero, AGenreDispo, ADebut, AFin, ADomaine);
    else
      Fusionner(AGenre, ANumero, AGenreDispo, ADebut, AFin, ADomaine);
  });
}

void TServiceDisponibilite::AjouterSurLeBloc(TypeGenreArticleDispo AGenre, uint32_t ANumero,
                                             TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                                             const TypeDomaine& ADomaine) {
  // 1. The kinds this one overrides give way on the block.
  switch (AGenreDispo) {
    case GD_IndisponibiliteSouple: Enlever(AGenre, ANumero, GD_Voeu, ADebut, AFin, ADomaine); break;
    case GD_IndisponibiliteDure:
      Enlever(AGenre, ANumero, GD_Voeu, ADebut, AFin, ADomaine);
      Enlever(AGenre, ANumero, GD_IndisponibiliteSouple, ADebut, AFin, ADomaine);
      break;
    case GD_Priorite1: Enlever(AGenre, ANumero, GD_Priorite2, ADebut, AFin, ADomaine); break;
    case GD_Priorite2: Enlever(AGenre, ANumero, GD_Priorite1, ADebut, AFin, ADomaine); break;
    case GD_Voeu: break;
  }

  // 2. Where a blocking row is, the block gets only the weeks it leaves.
  const TypeGenreDisponibilite bloquant = AGenreDispo == GD_Voeu ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure;
  const TypeListeCardinal bloquants = Lignes(AGenre, ANumero, bloquant);
  for (int32_t i = 0; i < bloquants.Count(); ++i) {
    const TypeDisponibilite b = Lire(bloquants.Element(i));
    if (!ImplDisponibilite::SeChevauchent(b, ADebut, AFin) || !SeRencontrent(b.DomaineDisponibilite, ADomaine))
      continue;
    if (ADebut < b.PlaceDebut) Ajouter(AGenre, ANumero, AGenreDispo, ADebut, b.PlaceDebut - 1, ADomaine);
    if (b.PlaceFin < AFin) Ajouter(AGenre, ANumero, AGenreDispo, b.PlaceFin + 1, AFin, ADomaine);
    const TypeDomaine reste = ADomaine - b.DomaineDisponibilite;
    if (!ImplDisponibilite::EstVide(reste)) Ajouter(AGenre, ANumero, AGenreDispo, ADebut, AFin, reste);
    return;
  }
  Fusionner(AGenre, ANumero, AGenreDispo, ADebut, AFin, ADomaine);
}

void TServiceDisponibilite::Fusionner(TypeGenreArticleDispo AGenre, uint32_t ANumero,
                                      TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                                      const TypeDomaine& ADomaine) {
  // 3. A row of the same kind on the block, or beside it with the same
  // weeks, is merged with it. The block is clear by now and the row's own
  // places hold what they held: the pieces go back without the overrides
  // and blocking rows, which would reach the places of the row beyond the
  // block (a wish or a priority under a hard unavailability).
  const TypeListeCardinal lignes = Lignes(AGenre, ANumero, AGenreDispo);
  for (int32_t i = 0; i < lignes.Count(); ++i) {
    const uint32_t numero = lignes.Element(i);
    const TypeDisponibilite r = Lire(numero);
    const bool memesSemaines = r.DomaineDisponibilite == ADomaine;
    if (ImplDisponibilite::SeChevauchent(r, ADebut, AFin)) {
      if (memesSemaines) {
        const uint32_t debut = std::min(ADebut, r.PlaceDebut);
        const uint32_t fin = std::max(AFin, r.PlaceFin);
        if (debut == r.PlaceDebut && fin == r.PlaceFin) return;
        Supprimer(numero);
        Ajouter(AGenre, ANumero, AGenreDispo, debut, fin, ADomaine, true);
        return;
      }
      const ImplDisponibilite::TypeDecoupe decoupe =
          ImplDisponibilite::Decouper(ADebut, AFin, r.PlaceDebut, r.PlaceFin);
      Supprimer(numero);
      Ajouter(AGenre, ANumero, AGenreDispo, decoupe.Milieu.Debut, decoupe.Milieu.Fin, r.DomaineDisponibilite + ADomaine,
              true);
      for (const ImplDisponibilite::TypeMorceau& morceau : {decoupe.Gauche, decoupe.Droite})
        if (morceau.Existe)
          Ajouter(AGenre, ANumero, AGenreDispo, morceau.Debut, morceau.Fin,
                  morceau.DansBloc ? ADomaine : r.DomaineDisponibilite, true);
      return;
    }
    const bool aDroite = AFin != UINT32_MAX && r.PlaceDebut == AFin + 1;
    const bool aGauche = r.PlaceFin != UINT32_MAX && ADebut == r.PlaceFin + 1;
    if ((aDroite || aGauche) && memesSemaines) {
      const uint32_t debut = aGauche ? r.PlaceDebut : ADebut;
      const uint32_t fin = aGauche ? AFin : r.PlaceFin;
      Supprimer(numero);
      Ajouter(AGenre, ANumero, AGenreDispo, debut, fin, ADomaine, true);
      return;
    }
  }

  // 4. Nothing to merge with.
  CreerLigne(AGenre, ANumero, AGenreDispo, ADebut, AFin, ADomaine);
}

// ---- Adjustments

void TServiceDisponibilite::RemplacerSemaines(uint32_t ANumero, const TypeDomaine& ASemaines) {
  if (ImplDisponibilite::EstVide(ASemaines))
    Supprimer(ANumero);
  else
    ModifierDomaine(ANumero, ASemaines);
}

void TServiceDisponibilite::ReconstruireRessource(TypeGenreArticleDispo AGenre, uint32_t ANumero,
                                                  const TypeDomaine& AReference,
                                                  const TypeDomainesFrequences& ADomaineFrequences) {
  TRequetesCalculDisponibilite& calcul = *BaseTrv().RequetesCalculDisponibilite();
  TypeSimpleQELRessource grilles;
  calcul.AllouerGrilles(grilles);
  calcul.PlacerDisponibilites(AGenre, ANumero, AReference, grilles);
  SupprimerTableau(Xi().NumerosDisponibilitesDArticle(ANumero, AGenre).VersTableau(), OOT_ContinuerSiErreur);
  for (const TypeFrequencePlace quinzaine : ImplDisponibilite::cQuinzaines) {
    const std::vector<uint32_t>& grille = quinzaine == TypeFrequencePlace::QZ1 ? grilles.SemainesA : grilles.SemainesB;
    const TypeDomaine semaines = ImplDisponibilite::Frequence(ADomaineFrequences, quinzaine);
    // Only the three kinds the rebuild knows make runs: the priority and
    // covering flags of the computed cells would otherwise come back as
    // hard unavailabilities.
    size_t place = 0;
    while (place < grille.size()) {
      const uint32_t drapeaux = grille[place] & ImplDisponibilite::cDrapeauxGenres;
      size_t fin = place;
      while (fin + 1 < grille.size() && (grille[fin + 1] & ImplDisponibilite::cDrapeauxGenres) == drapeaux) ++fin;
      if (drapeaux != 0)
        AjouterArticleNumero(AGenre, ANumero, ImplDisponibilite::GenreDeDrapeaux(drapeaux), uint32_t(place),
                             uint32_t(fin), semaines);
      place = fin + 1;
    }
  }
}

void TServiceDisponibilite::MAJDisposRessourcesSurChangementAnneeScolaire(
    bool AConserverPeriodes, const TypeDomaine& ADomaineReference1, const TypeDomaine& ADomaineReference2,
    int32_t ADerniereSemaine, int32_t AAncienneDerniereSemaine, const TypeDomainesFrequences& ADomaineFrequences) {
  DansTransaction([&] {
    if (AConserverPeriodes) {
      const int64_t n = std::max<int32_t>(ADerniereSemaine, 0);
      const int64_t o = AAncienneDerniereSemaine;
      for (const uint32_t numero : NumerosArticles(Xi())) {
        const TypeDisponibilite ligne = Lire(numero);
        if (ligne.GenreArticle == GA_Cours) continue;
        TypeDomaine semaines = ligne.DomaineDisponibilite;
        if (n < o) {
          semaines = semaines - ImplDisponibilite::Plage(n + 1, ImplDisponibilite::cDerniereSemaine);
        } else {
          for (const TypeFrequencePlace quinzaine : ImplDisponibilite::cQuinzaines) {
            const TypeDomaine frequence = ImplDisponibilite::Frequence(ADomaineFrequences, quinzaine);
            uint32_t reference = 0;
            for (int64_t s = std::min<int64_t>(o, ImplDisponibilite::cDerniereSemaine); s >= 1 && reference == 0; --s)
              if (frequence.Contient(uint32_t(s))) reference = uint32_t(s);
            if (reference != 0 && ligne.DomaineDisponibilite.Contient(reference))
              semaines = semaines + (ImplDisponibilite::Plage(o + 1, n) * frequence);
          }
        }
        RemplacerSemaines(numero, semaines);
      }
      return;
    }
    // The weeks of reference are not narrowed any further: all weeks.
    const TypeDomaine toutes = DomaineComplet;
    TRequetesDisponibilite& detenteurs = *BaseTrv().RequetesDisponibilite();
    const uint32_t premierCalendrier = BaseTrv().XiCalendrier()->NumeroCalendrierParDefaut();
    const struct {
      TypeGenreArticleDispo Genre;
      TXi* Table;
    } ressources[] = {
        {GA_Professeur, BaseTrv().XiProfesseur()}, {GA_Classe, BaseTrv().XiClasse()}, {GA_Salle, BaseTrv().XiSalle()}};
    for (const auto& ressource : ressources) {
      const TypeGenreArticleDispo genre = ressource.Genre;
      for (const uint32_t numero : NumerosArticles(*ressource.Table)) {
        DansTransaction([&] {
          const TypeGenreRessourceEtNumero detenteur =
              detenteurs.RessourcePorteuse(ImplDisponibilite::GenreRessourceDe(genre), numero);
          if (detenteur.Genre != ImplDisponibilite::GenreRessourceDe(genre) || detenteur.Numero != numero) return;
          TypeDomaine reference;
          if (genre == GA_Classe) {
            TypeClasse classe;
            BaseTrv().XiClasse()->LireArticle(numero, classe);
            reference = classe.NumeroCalendrier == premierCalendrier ? ADomaineReference1 : ADomaineReference2;
          } else {
            reference = ADomaineReference1 + ADomaineReference2;
          }
          ReconstruireRessource(genre, numero, reference * toutes, ADomaineFrequences);
        });
      }
    }
  });
}

void TServiceDisponibilite::MAJDisposRessourcesSurModifAnneeScolaireEnCours(int32_t ASemaineDebutAnnee,
                                                                            int32_t ASemaineFinAnnee,
                                                                            int32_t AAncienneSemaineFinAnnee) {
  const TParametresAnnee& annee = *BaseTrv().ParametresAnnee();
  TRequetesDomaines& domaines = *BaseTrv().RequetesDomaines();
  DansTransaction([&] {
    const TypeDomaine qz1 = annee.GetDomaineFrequence(TypeFrequencePlace::QZ1);
    const TypeDomaine qz2 = annee.GetDomaineFrequence(TypeFrequencePlace::QZ2);
    for (const uint32_t numero : NumerosArticles(Xi())) {
      const TypeDisponibilite ligne = Lire(numero);
      if (ligne.GenreArticle == GA_Cours) continue;
      TypeDomaine nouvellesA;
      TypeDomaine nouvellesB;
      domaines.DecalerSemainesAB(ASemaineDebutAnnee, ASemaineFinAnnee, AAncienneSemaineFinAnnee,
                                 ligne.DomaineDisponibilite * qz1, ligne.DomaineDisponibilite * qz2, nouvellesA,
                                 nouvellesB);
      RemplacerSemaines(numero, nouvellesA + nouvellesB);
    }
  });
}

void TServiceDisponibilite::MAJDomainesDisposRessourcesSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                                              bool AOnDeplaceVersLaDroite,
                                                                              uint32_t ASemainedepart,
                                                                              uint32_t AOffset) {
  const TParametresAnnee& annee = *BaseTrv().ParametresAnnee();
  const int64_t s = ASemainedepart;
  // The reference week of each fortnight: the last one before the start
  // when moving right, the first from the start on when moving left.
  uint32_t references[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const TypeDomaine frequence = annee.GetDomaineFrequence(ImplDisponibilite::cQuinzaines[i]);
    if (AOnDeplaceVersLaDroite) {
      for (int64_t w = std::min<int64_t>(s - 1, ImplDisponibilite::cDerniereSemaine); w >= 1 && references[i] == 0; --w)
        if (frequence.Contient(uint32_t(w))) references[i] = uint32_t(w);
    } else {
      for (int64_t w = std::max<int64_t>(s, 1); w <= ImplDisponibilite::cDerniereSemaine && references[i] == 0; ++w)
        if (frequence.Contient(uint32_t(w))) references[i] = uint32_t(w);
    }
  }
  const TypeDomaine deplacees = AOnDeplaceVersLaDroite ? ImplDisponibilite::Plage(s, s + int64_t(AOffset))
                                                       : ImplDisponibilite::Plage(s - int64_t(AOffset), s - 1);
  DansTransaction([&] {
    for (const uint32_t numero : NumerosArticles(Xi())) {
      const TypeDisponibilite ligne = Lire(numero);
      if (ligne.GenreArticle == GA_Cours) continue;
      if (ligne.GenreArticle == GA_Classe) {
        TypeClasse classe;
        BaseTrv().XiClasse()->LireArticle(ligne.NumeroArticle, classe);
        if (classe.NumeroCalendrier != ANumeroCalendrier) continue;
      }
      TypeDomaine semaines = ligne.DomaineDisponibilite - deplacees;
      for (int i = 0; i < 2; ++i)
        if (references[i] != 0 && semaines.Contient(references[i]))
          semaines = semaines + (deplacees * annee.GetDomaineFrequence(ImplDisponibilite::cQuinzaines[i]));
      RemplacerSemaines(numero, semaines);
    }
  });
}

void TServiceDisponibilite::MettreAJourIndisponibilitesSurChangementDomainesFrequences(
    const TypeDomainesFrequences& ANouveauDomainesFrequences) {
  const TParametresAnnee& annee = *BaseTrv().ParametresAnnee();
  DansTransaction([&] {
    // The first week of every run of every calendar period cuts the year.
    std::vector<uint32_t> debuts;
    TXiPeriodeCalendrier& periodes = *BaseTrv().XiPeriodeCalendrier();
    for (const uint32_t numero : NumerosArticles(periodes)) {
      TypePeriodeCalendrier periode;
      periodes.LireArticle(numero, periode);
      for (uint32_t w = 2; w <= ImplDisponibilite::cDerniereSemaine; ++w)
        if (periode.DomainePeriode.Contient(w) && !periode.DomainePeriode.Contient(w - 1)) debuts.push_back(w);
    }
    std::sort(debuts.begin(), debuts.end());
    debuts.erase(std::unique(debuts.begin(), debuts.end()), debuts.end());
    std::vector<TypeDomaine> segments;
    uint32_t debut = 1;
    for (const uint32_t s : debuts) {
      segments.push_back(ImplDisponibilite::Plage(debut, s - 1));
      debut = s;
    }
    segments.push_back(ImplDisponibilite::Plage(debut, ImplDisponibilite::cDerniereSemaine));

    for (const uint32_t numero : NumerosArticles(Xi())) {
      const TypeDisponibilite ligne = Lire(numero);
      if (ligne.GenreArticle == GA_Cours) continue;
      TypeDomaine nouvelles;
      for (const TypeDomaine& segment : segments) {
        if (!SeRencontrent(ligne.DomaineDisponibilite, segment)) continue;
        for (const TypeFrequencePlace quinzaine : ImplDisponibilite::cQuinzaines) {
          const TypeDomaine actuelles = annee.GetDomaineFrequence(quinzaine) * segment;
          // Only a fortnight the row covers whole in the segment moves to
          // its new weeks there.
          if (ImplDisponibilite::EstVide(actuelles - ligne.DomaineDisponibilite))
            nouvelles = nouvelles + (ImplDisponibilite::Frequence(ANouveauDomainesFrequences, quinzaine) * segment);
        }
      }
      RemplacerSemaines(numero, nouvelles);
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Disponibilite_Operations.inc"
