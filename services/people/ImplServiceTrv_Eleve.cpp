#include "services/people/ImplServiceTrv_Eleve.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "services/framework/CadreService.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_Historique.h"

MK_DEFINIR_CADRE_SERVICE(TServiceEleve, IServiceEleve, DescriptionServiceEleve, cMasqueClientsTrvEtVlm)

TXiEleve& TServiceEleve::Xi() const { return *BaseTrv().XiEleve(); }

void TServiceEleve::RattacherHistorique(uint32_t ANumeroEleve, const Chaine& ANom, TDateTime ADateNaissance,
                                        const Chaine& APrenom) {
  const uint32_t historique = BaseTrv().XiEleveHistorique()->NumeroEleveHistorique(ANom, APrenom, ADateNaissance);
  if (historique == 0) return;
  RepointerHistorique(EH_EleveHistorique, historique, EH_Eleve, ANumeroEleve);
  Service<IServiceEleveHistorique>()->Supprimer(historique);
}

void TServiceEleve::RepointerHistorique(TypeGenreEleveHistorique AGenreSource, uint32_t ANumeroSource,
                                        TypeGenreEleveHistorique AGenreCible, uint32_t ANumeroCible) {
  TXiHistorique& historiques = *BaseTrv().XiHistorique();
  TCardinalDynArray numeros;
  historiques.NumerosHistoriquesDEleve(AGenreSource, ANumeroSource, cToutesAnneesHistorique, true, numeros);
  if (numeros.Length() == 0) return;
  const IPtr<IServiceHistorique> service = Service<IServiceHistorique>();
  for (const uint32_t numero : numeros) {
    // An earlier step may have deleted the row (a summary row takes its
    // details with it).
    TypeHistorique ligne;
    if (!historiques.TryLireArticle(numero, ligne)) continue;
    const uint32_t doublon = historiques.NumeroHistorique(
        ligne.Annee, ligne.NumeroNiveau, AGenreCible, ANumeroCible, ligne.NumeroMetaMatiere, ligne.NumeroMatiere,
        ligne.GenreProfesseurHistorique, ligne.NumeroProfesseur, ligne.GenreClasseHistorique, ligne.NumeroClasse);
    if (doublon != 0)
      service->Supprimer(numero);
    else
      service->ModifierNumeroEleve(numero, AGenreCible, ANumeroCible);
  }
}

void TServiceEleve::CreerAuthentifiantDeGenre(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre) {
  // A pupil's CAS identity comes only from the CAS server
  // (ModifierLoginCAS): here it can only go.
  if (AGenre == GAut_CAS) {
    AEleve.NumeroAuthentifiantCAS = 0;
    return;
  }
  // A pupil row has no field for any other genre: a credential made for
  // one would belong to nobody.
  if (AGenre != GAut_Tarvik && AGenre != GAut_ENT)
    throw EArgumentInvalide(u"Genre d'authentifiant invalide pour un élève : " +
                            IntToStr(static_cast<int32_t>(AGenre)));
  const uint32_t numero = CreerAuthentifiantInitial(
      *Service<IServiceAuthentifiant>(), *BaseTrv().RequetesAuthentifiantEleve(), AGenre, AEleve.Nom, AEleve.Prenom);
  if (AGenre == GAut_ENT)
    AEleve.NumeroAuthentifiantENT = numero;
  else
    AEleve.NumeroAuthentifiant = numero;
}

void TServiceEleve::AssurerAuthentifiants(TypeEleve& AEleve) {
  const TXiAuthentifiant& authentifiants = *BaseTrv().XiAuthentifiant();
  if (!authentifiants.ArticleExiste(AEleve.NumeroAuthentifiant)) CreerAuthentifiantDeGenre(AEleve, GAut_Tarvik);
  if (!authentifiants.ArticleExiste(AEleve.NumeroAuthentifiantENT)) CreerAuthentifiantDeGenre(AEleve, GAut_ENT);
}
