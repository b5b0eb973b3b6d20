#include "domain/ServiceTrv_Bulletin.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesDomaine.h"
#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/common/RessourcesTablesEnseignement.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace ServiceTrv_Bulletin {

TypeNote ToleranceEvolution(uint32_t ANumeroClasse) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return 0;
  uint32_t bulletin = TRelationPeriodeNotationClasse::NumeroBulletinDeClasse(
      ANumeroClasse, VlmPeriodeNotation::Selection().NumeroPeriodeSelection);
  TXiBulletin& bulletins = *base->XiBulletin();
  if (bulletin == 0 || !bulletins.ArticleExiste(bulletin)) {
    TGardeCurseur garde(&bulletins);
    bulletin = bulletins.GestionCourant()->AccederAuPremier(bulletins.FIndexNom)
                   ? bulletins.GestionCourant()->NumeroArticleCourant()
                   : 0;
  }
  const TypeBulletin* record = RecordSiExiste(bulletins, bulletin);
  if (record == nullptr || record->EvolutionEleve.Tolerance == 0) return 0;
  return Type_Note::ReelEnNote(record->EvolutionEleve.Tolerance / 10.0);
}

int32_t NombreAppreciationsAffichees() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeBulletin bulletin;
  if (base == nullptr || !OutilsCurseur::LireCourant(base->XiBulletin(), bulletin)) return 0;
  int32_t nombre = 0;
  for (const TypeIntituleBulletin& appreciation : bulletin.Appreciations)
    if (appreciation.Affiche) ++nombre;
  return nombre;
}

void AjouterBulletinsDuGroupe(TypeEnsembleCardinal& ABulletins, uint32_t ANumeroGroupe,
                              const TypePeriodeNotationCalcul& APeriode) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return;
  TypeEnsembleCardinal eleves;
  base->RequetesEleve()->ElevesDeRessource(TypeGenreRessource::Groupe, ANumeroGroupe, APeriode.DateDebutNotation,
                                           APeriode.DateFinNotation, 0, eleves);
  for (const uint32_t eleve : eleves.VersTableau()) {
    const uint32_t classe =
        base->RequetesEleve()->DerniereClasseDEleve(eleve, APeriode.DateDebutNotation, APeriode.DateFinNotation);
    if (classe == 0) continue;
    const uint32_t bulletin =
        TRelationPeriodeNotationClasse::NumeroBulletinDeClasse(classe, APeriode.NumeroPeriodeNotation);
    if (bulletin != 0) ABulletins.Ajouter(bulletin);
  }
}

void AjouterBulletinsDuGroupeCourant(TypeEnsembleCardinal& ABulletins, const TypePeriodeNotationCalcul& APeriode) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base != nullptr) AjouterBulletinsDuGroupe(ABulletins, OutilsCurseur::NumeroCourant(base->XiGroupe()), APeriode);
}

bool OrientationVisible(TypeGenreOrientation AGenre) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeBulletin bulletin;
  if (base == nullptr || !OutilsCurseur::LireCourant(base->XiBulletin(), bulletin)) return false;
  const auto indice = static_cast<size_t>(AGenre);
  if (indice >= bulletin.OrientationVisible.size() || !bulletin.OrientationVisible[indice]) return false;
  return base->XiPeriodeNotation()->EstPeriodeDeGenreOrientation(VlmPeriodeNotation::Selection().NumeroPeriodeSelection,
                                                                 AGenre);
}

bool ModifierBulletin(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceBulletin,
                               u"ServiceTrv_Bulletin.ModifierBulletin",
                               [&](IServiceBulletin& S) { S.Modifier(ANumeroBulletin, ABulletin); });
}

void ConvertirIntitulesAFPS(const TypeVersion& AVersion) {
  if (!Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({10, 0, 0, 8})))
    return;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiBulletin() == nullptr) return;
  TXiBulletin& bulletins = *base->XiBulletin();
  const Chaine ancien = LoadResString(rsDomaineBulletinAncienAFPS);
  for (uint32_t n = 1; n <= bulletins.PlusGrandNumero(); ++n) {
    TypeBulletin bulletin;
    if (!bulletins.TryLireArticle(n, bulletin) || bulletin.AFPS.IntituleBulletin != ancien) continue;
    bulletin.AFPS.IntituleBulletin = LoadResString(rsBulletinAFPS);
    ModifierBulletin(n, bulletin);
  }
}

}  // namespace ServiceTrv_Bulletin
