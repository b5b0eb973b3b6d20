#pragma once
// The availabilities of teachers, classes, rooms and courses on the weekly
// grid: wishes, soft and hard unavailabilities, priorities, each a run of
// places over some weeks. Plain registration, mask 10. Besides the plain
// operations, two block operations add or remove a kind on a run of places
// over some weeks so that one article's rows of a kind never share a place
// and adjacent runs of the same weeks make one row; the adjustments follow
// the school year, a calendar period and the fortnights. The set operations
// and the adjustments run in one transaction each (nested for the recursive
// steps): a failure anywhere leaves the rows as they were. The array
// operations and the copy count no success. Main thread only.
#include "foundation/TypeListe.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"

struct TypeDisponibilite;

class TServiceDisponibilite final : public TServiceLocal, public IServiceDisponibilite {
  MK_CLASSE(TServiceDisponibilite);

 public:
  TServiceDisponibilite(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeDisponibilite& ADisponibilite, uint32_t& ANumeroCree) override;
  void Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, TypeGenreDisponibilite AGenreDisponibilite,
             uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaineDisponibilite,
             uint32_t& ANumeroCree) override;
  // The places as given, unchecked (order and grid size alike).
  void ModifierPlaces(uint32_t ANumeroDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin) override;
  MK_OPERATIONS_GENEREES(TServiceDisponibilite);
  // A domain without any bit deletes the row; the row's own weeks change
  // nothing.
  void ModifierDomaine(uint32_t ANumeroDisponibilite, const TypeDomaine& ADomaine) override;
  // Each row of the source (every kind) created again on the destination,
  // beside the destination's own rows.
  IPtr<IResultat> CopierArticle(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticleSrc,
                                uint32_t ANumeroArticleDest, TypeOptionOperationTableau AOption) override;
  // Every row of the kind's table but its default row (and the teacher not
  // yet designated) takes the default row's availabilities instead of its
  // own; nothing for courses.
  void AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) override;
  // The default row's availabilities replaced by the given rows (teachers
  // and classes only, every row on the default row: EArgumentInvalide
  // before any change otherwise).
  void AffecterValeursStandards(TypeGenreArticleDispo AGenre,
                                const TTypeDisponibiliteDynArray& ATableauArticles) override;
  // The kind taken off the places ADebut to AFin on the weeks of ADomaine.
  // A reversed run of places raises EArgumentInvalide; no week changes
  // nothing.
  void EnleverArticleNumero(const TypeGenreArticleDispo& AGenreArticle, uint32_t ANumeroArticle,
                            const TypeGenreDisponibilite& AGenreDispo, uint32_t ADebut, uint32_t AFin,
                            const TypeDomaine& ADomaine) override;
  // The kind put on the places ADebut to AFin for the weeks of ADomaine,
  // after the kinds it overrides are taken off there, except where a
  // blocking kind is (a soft unavailability blocks a wish, a hard one every
  // other kind, itself included). A reversed run of places raises
  // EArgumentInvalide; no week changes nothing.
  void AjouterArticleNumero(const TypeGenreArticleDispo& AGenreArticle, uint32_t ANumeroArticle,
                            const TypeGenreDisponibilite& AGenreDispo, uint32_t ADebut, uint32_t AFin,
                            const TypeDomaine& ADomaine) override;
  // Kept periods: every resource row's weeks follow the new last week.
  // Otherwise every teacher's, class's and room's availabilities are built
  // again, per fortnight, from its grids over its weeks of reference.
  void MAJDisposRessourcesSurChangementAnneeScolaire(bool AConserverPeriodes, const TypeDomaine& ADomaineReference1,
                                                     const TypeDomaine& ADomaineReference2, int32_t ADerniereSemaine,
                                                     int32_t AAncienneDerniereSemaine,
                                                     const TypeDomainesFrequences& ADomaineFrequences) override;
  void MAJDisposRessourcesSurModifAnneeScolaireEnCours(int32_t ASemaineDebutAnnee, int32_t ASemaineFinAnnee,
                                                       int32_t AAncienneSemaineFinAnnee) override;
  void MAJDomainesDisposRessourcesSurModificationPeriode(uint32_t ANumeroCalendrier, bool AOnDeplaceVersLaDroite,
                                                         uint32_t ASemainedepart, uint32_t AOffset) override;
  void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
      const TypeDomainesFrequences& ANouveauDomainesFrequences) override;
  void Supprimer(uint32_t ANumeroDisponibilite) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDisponibilite& Xi() const;
  // The default row of the kind's table (0 for courses, which have none).
  uint32_t NumeroArticleParDefaut(TypeGenreArticleDispo AGenre) const;
  // The row, read.
  TypeDisponibilite Lire(uint32_t ANumero) const;
  // The article's rows of the kind that hold a week, in table order.
  TypeListeCardinal Lignes(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo) const;
  uint32_t CreerLigne(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo,
                      uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine);
  // The steps of the block operations, once their arguments are checked.
  void Enlever(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo, uint32_t ADebut,
               uint32_t AFin, const TypeDomaine& ADomaine);
  // In one transaction: AjouterSurLeBloc, or Fusionner alone.
  void Ajouter(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo, uint32_t ADebut,
               uint32_t AFin, const TypeDomaine& ADomaine, bool AFusionSeule = false);
  // The overridden kinds taken off the block, the blocking rows' places and
  // weeks left out, then Fusionner.
  void AjouterSurLeBloc(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo,
                        uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine);
  // The block merged with the first row of the kind that overlaps it or
  // touches it with the same weeks (the pieces added again, merge alone),
  // else created.
  void Fusionner(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo, uint32_t ADebut,
                 uint32_t AFin, const TypeDomaine& ADomaine);
  // The row's weeks set to ASemaines, or the row deleted when no week is
  // left.
  void RemplacerSemaines(uint32_t ANumero, const TypeDomaine& ASemaines);
  // The resource's availabilities deleted, then built again from its two
  // fortnight grids over AReference.
  void ReconstruireRessource(TypeGenreArticleDispo AGenre, uint32_t ANumero, const TypeDomaine& AReference,
                             const TypeDomainesFrequences& ADomaineFrequences);
};
