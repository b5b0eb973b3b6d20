#include "tools/GenerateurBaseScolaire/FicheScolaireEssai.h"

#include "base/BaseXiVlm.h"
#include "foundation/TypeEnsemble.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_Service.h"

namespace GenerateurBaseScolaire {

namespace {

uint32_t ClasseDeNom(TBaseXiVlm& ABase, ChaineVue ANom) {
  for (const uint32_t numero : *ABase.XiClasse()) {
    TypeClasse classe;
    if (ABase.XiClasse()->TryLireArticle(numero, classe) && classe.Nom == ANom) return numero;
  }
  return 0;
}

// The class's own service of the subject of that label.
uint32_t ServiceDeMatiere(TBaseXiVlm& ABase, uint32_t AClasse, ChaineVue ALibelle) {
  for (const uint32_t numero : *ABase.XiService()) {
    TypeService service;
    TypeMatiere matiere;
    if (ABase.XiService()->TryLireArticle(numero, service) && service.NumeroClasse == AClasse &&
        service.NumeroGroupe == 0 && ABase.XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere) &&
        matiere.Libelle == ALibelle)
      return numero;
  }
  return 0;
}

}  // namespace

void AjouterFicheScolaireEssai(TBaseXiVlm& ABase) {
  const uint32_t classe = ClasseDeNom(ABase, u"3A");
  const uint32_t latin = classe != 0 ? ServiceDeMatiere(ABase, classe, u"Latin") : 0;
  if (latin == 0) throw Exception(u"La base n'a pas le service de latin de 3A de la fiche scolaire d'essai");
  // The class's first pupil: the lowest row number, as the pupils of a
  // class are made in their order.
  const TParametresAnnee& annee = *ABase.ParametresAnnee();
  TypeEnsembleCardinal eleves;
  ABase.RequetesEleve()->ElevesDeClasse(classe, eleves, annee.GetPremiereDate(), annee.GetDerniereDate());
  if (eleves.Count() == 0) throw Exception(u"La classe 3A n'a pas d'élève");
  TypeClasse ligneClasse;
  ABase.XiClasse()->LireArticle(classe, ligneClasse);

  TypeAppreciationAnnuelle appreciation;
  ABase.XiAppreciationAnnuelle()->InitialiserArticle(appreciation);
  appreciation.NumeroEleve = eleves.Element(0);
  appreciation.NumeroNiveau = ligneClasse.NumeroNiveau;
  appreciation.NumeroService = latin;
  appreciation.NumeroMetaMatiere = ABase.XiService()->NumeroMetaMatiereDeService(latin);
  appreciation.Libelle = u"Bonne maîtrise des déclinaisons.";
  ABase.XiAppreciationAnnuelle()->Creer(appreciation);
}

}  // namespace GenerateurBaseScolaire
