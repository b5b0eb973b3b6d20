#include "services/tests/ElevesEssai.h"

#include <functional>

#include "base/BaseXiTrv.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AbsenceFormatGEP.h"
#include "services/interfaces/ServiceTrv_AbsenceInternat.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_DossierMedical.h"
#include "services/interfaces/ServiceTrv_EleveGEP.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetReponseQuest.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "services/interfaces/ServiceTrv_Photos.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "services/interfaces/ServiceTrv_RelationTravailAFaireEleve.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/people/ImplServiceTrv_EleveHistorique.h"
#include "services/people/ImplServiceTrv_Photos.h"
#include "services/tests/LignesEssai.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"

namespace ElevesEssai {

using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

std::vector<std::string> Lignes(const std::string& ATexte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  while (debut < ATexte.size()) {
    const size_t fin = ATexte.find('\n', debut);
    lignes.push_back(ATexte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return lignes;
}

namespace {

// The action of a double whose deletions (Supprimer and Detruire of one
// number, SupprimerTableau of an array) remove the rows from ATable.
TDoublesServices::TAction SupprimerLignes(const TDescriptionService& ADescription, TXiClientServeur_* ATable) {
  return [&ADescription, ATable](int32_t ASlot, void* const* AArguments) {
    const TDescriptionMethode& methode = ADescription.Methodes[ASlot];
    const Chaine nom = methode.Nom;
    if ((nom == u"Supprimer" || nom == u"Detruire") && methode.Resultat == nullptr) {
      ATable->Supprimer(ArgumentService<uint32_t>(AArguments, 0));
    } else if (nom == u"SupprimerTableau") {
      for (const uint32_t numero : OuvertService<uint32_t>(AArguments, 1)) ATable->Supprimer(numero);
    }
  };
}

}  // namespace

void TElevesEssai::Preparer(bool AServicesReels) {
  DeclarerServicesInterfaces();
  TBaseXiTrv* base = &Base();
  CreerService<TServiceEleve>(B.Liste(), &Base(), B.NetBase());
  ServiceTrv_Eleve::ServiceEleve(B.Liste(), Service);
  Doubles = std::make_unique<TDoublesServices>(B.Liste());
  // The whole record stored as given, its ident kept.
  Doubles->Simuler(DescriptionServiceEleve, [base](int32_t ASlot, void* const* AArguments) {
    if (Chaine(DescriptionServiceEleve.Methodes[ASlot].Nom) != u"ModifierSurModele") return;
    const uint32_t eleve = ArgumentService<uint32_t>(AArguments, 0);
    TypeEleve record = ArgumentService<TypeEleve>(AArguments, 1);
    record.Ident = Lire(*base->XiEleve(), eleve).Ident;
    ASSERT_TRUE(base->XiEleve()->Modifier(eleve, record));
  });
  Doubles->Simuler(DescriptionServiceRelationMatiereEleve,
                   SupprimerLignes(DescriptionServiceRelationMatiereEleve, base->XiRelationMatiereEleve()));
  Doubles->Simuler(DescriptionServiceRelationRessourceEleveTrv,
                   SupprimerLignes(DescriptionServiceRelationRessourceEleveTrv, base->XiRelationRessourceEleve()));
  // Memberships deleted, or ended at a date.
  Doubles->Simuler(DescriptionServiceRelationRessourceEleve, [base](int32_t ASlot, void* const* AArguments) {
    const Chaine nom = DescriptionServiceRelationRessourceEleve.Methodes[ASlot].Nom;
    TXiRelationRessourceEleve& appartenances = *base->XiRelationRessourceEleve();
    if (nom == u"SupprimerTableau") {
      for (const uint32_t numero : OuvertService<uint32_t>(AArguments, 1)) appartenances.Supprimer(numero);
    } else if (nom == u"ModifierDateFinTableau") {
      for (const uint32_t numero : OuvertService<uint32_t>(AArguments, 1))
        Changer<TypeRelationRessourceEleve>(appartenances, numero, [&](TypeRelationRessourceEleve& R) {
          R.DateFin = ArgumentService<TDateTime>(AArguments, 2);
        });
    } else if (nom == u"SupprimerEleveDuGroupe") {
      const uint32_t eleve = ArgumentService<uint32_t>(AArguments, 0);
      const uint32_t groupe = ArgumentService<uint32_t>(AArguments, 1);
      for (const uint32_t numero :
           appartenances.GetRelationsDEleveEtRessource(eleve, TypeGenreRessource::Groupe, groupe).VersTableau())
        appartenances.Supprimer(numero);
    }
  });
  Doubles->Simuler(DescriptionServiceStatsUtilisateurInternet,
                   SupprimerLignes(DescriptionServiceStatsUtilisateurInternet, base->XiStatsUtilisateurInternet()));
  Doubles->Simuler(DescriptionServiceInfosBrevetEleve,
                   SupprimerLignes(DescriptionServiceInfosBrevetEleve, base->XiInfosBrevetEleve()));
  Doubles->Simuler(DescriptionServiceNoteDEleve, SupprimerLignes(DescriptionServiceNoteDEleve, base->XiNoteDEleve()));
  Doubles->Simuler(DescriptionServicePassageInfirmerie, [base](int32_t ASlot, void* const* AArguments) {
    const Chaine nom = DescriptionServicePassageInfirmerie.Methodes[ASlot].Nom;
    if (nom == u"ModifierAccompagnateur")
      Changer<TypePassageInfirmerie>(
          *base->XiPassageInfirmerie(), ArgumentService<uint32_t>(AArguments, 0),
          [&](TypePassageInfirmerie& P) { P.NumeroAccompagnateur = ArgumentService<uint32_t>(AArguments, 1); });
    else if (nom == u"SupprimerTableau")
      for (const uint32_t numero : OuvertService<uint32_t>(AArguments, 1))
        base->XiPassageInfirmerie()->Supprimer(numero);
  });
  Doubles->Simuler(DescriptionServiceHistorique, [base](int32_t ASlot, void* const* AArguments) {
    if (Chaine(DescriptionServiceHistorique.Methodes[ASlot].Nom) != u"ModifierNumeroEleve") return;
    Changer<TypeHistorique>(*base->XiHistorique(), ArgumentService<uint32_t>(AArguments, 0), [&](TypeHistorique& H) {
      H.GenreEleveHistorique = ArgumentService<TypeGenreEleveHistorique>(AArguments, 1);
      H.NumeroEleve = ArgumentService<uint32_t>(AArguments, 2);
    });
  });
  // The medical file's service clears the pupils' reference before the
  // file goes.
  Doubles->Simuler(DescriptionServiceDossierMedical, [base](int32_t ASlot, void* const* AArguments) {
    if (Chaine(DescriptionServiceDossierMedical.Methodes[ASlot].Nom) != u"Supprimer") return;
    const uint32_t dossier = ArgumentService<uint32_t>(AArguments, 0);
    TXiEleve& eleves = *base->XiEleve();
    TDynArray<uint32_t> numeros;
    eleves.GetNumerosArticles(numeros);
    for (const uint32_t eleve : numeros)
      if (Lire(eleves, eleve).NumeroDossierMedical == dossier)
        Changer<TypeEleve>(eleves, eleve, [](TypeEleve& E) { E.NumeroDossierMedical = 0; });
    base->XiDossierMedical()->Supprimer(dossier);
  });
  for (const TDescriptionService* description : {
           &DescriptionServiceRelationFamille,
           &DescriptionServiceRencontre,
           &DescriptionServiceModificationRessource,
           &DescriptionServicePublication,
           &DescriptionServiceInternetReponseQuest,
           &DescriptionServiceRelationEleveService,
           &DescriptionServiceAppreciation,
           &DescriptionServiceAppreciationAnnuelle,
           &DescriptionServiceRelationPeriodeNotationEleve,
           &DescriptionServiceRelationEleveJeuCoefficient,
           &DescriptionServiceAbsenceEleve,
           &DescriptionServiceAbsenceFormatGEP,
           &DescriptionServiceAbsenceInternat,
           &DescriptionServiceAbsenceRepas,
           &DescriptionServiceCommunication,
           &DescriptionServiceDispense,
           &DescriptionServiceDossier,
           &DescriptionServiceOrientationEleve,
           &DescriptionServicePunition,
           &DescriptionServiceRetard,
           &DescriptionServiceSanction,
           &DescriptionServiceStage,
           &DescriptionServiceInternetRelationActualitePublic,
           &DescriptionServiceRelationEvaluationEleve,
           &DescriptionServiceRelationElevePilierDeCompetence,
           &DescriptionServiceRelationEleveSousItem,
           &DescriptionServiceRelationMetaMatiereEleve,
           &DescriptionServiceRelationTravailAFaireEleve,
           &DescriptionServiceLettreEnvoyee,
           &DescriptionServiceSMSEnvoye,
           &DescriptionServiceEleveGEP,
       })
    Doubles->Simuler(*description);
  if (AServicesReels) {
    CreerService<TServiceCoordonnees>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceAuthentifiant>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceEleveHistorique>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServicePhotos>(B.Liste(), &Base(), B.NetBase());
  } else {
    Doubles->Simuler(DescriptionServiceCoordonnees);
    Doubles->Simuler(DescriptionServiceAuthentifiant);
    Doubles->Simuler(DescriptionServicePhotos);
    Doubles->Simuler(DescriptionServiceEleveHistorique, [base](int32_t ASlot, void* const* AArguments) {
      if (Chaine(DescriptionServiceEleveHistorique.Methodes[ASlot].Nom) != u"Creer") return;
      TypeEleveHistorique ancien{};
      ancien.Nom = ArgumentService<Chaine>(AArguments, 0);
      ancien.Prenom = ArgumentService<Chaine>(AArguments, 1);
      ancien.DateDeNaissance = ArgumentService<TDateTime>(AArguments, 2);
      ancien.NumeroNational = ArgumentService<Chaine>(AArguments, 3);
      ArgumentService<uint32_t>(AArguments, 4) = base->XiEleveHistorique()->Creer(ancien);
    });
  }
}

TBaseXiTrv& TElevesEssai::Base() const { return B.Base(); }
TXiEleve& TElevesEssai::Eleves() const { return *Base().XiEleve(); }

uint32_t TElevesEssai::Eleve(const Chaine& ANom, uint32_t ACoordonnees) {
  TXiRegimeSortie& regimes = *Base().XiRegimeSortie();
  if (FRegimeSortie == 0) {
    TypeRegimeSortie regime;
    regimes.InitialiserArticle(regime);
    FRegimeSortie = regimes.Creer(regime);
  }
  TypeEleve eleve;
  Eleves().InitialiserArticle(eleve);
  eleve.Nom = ANom;
  eleve.Prenom = u"Léa";
  eleve.InfoNaissance.Date = 40000;
  eleve.NumeroNational = u"NN" + ANom;
  eleve.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".eleve");
  eleve.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
  eleve.ScolariteActive.NumeroRegimeSortie = FRegimeSortie;
  eleve.NumeroCoordonnees = ACoordonnees;
  return Eleves().Creer(eleve);
}
uint32_t TElevesEssai::Appartenance(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                    TDateTime AFin) {
  TypeRelationRessourceEleve relation{};
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.NumeroEleve = AEleve;
  relation.DateDebut = ADebut;
  relation.DateFin = AFin;
  return LigneBrute(*Base().XiRelationRessourceEleve(), relation);
}
uint32_t TElevesEssai::Historique(uint32_t AEleve, uint32_t AAnnee) {
  TypeHistorique historique{};
  historique.Annee = AAnnee;
  historique.EstPere = true;
  historique.GenreEleveHistorique = EH_Eleve;
  historique.NumeroEleve = AEleve;
  return LigneBrute(*Base().XiHistorique(), historique);
}
uint32_t TElevesEssai::Note(uint32_t AEleve, uint32_t ADevoir, uint16_t ANote) {
  TypeNoteDEleve note{};
  note.NumeroEleve = AEleve;
  note.NumeroDevoir = ADevoir;
  note.Note = ANote;
  return LigneBrute(*Base().XiNoteDEleve(), note);
}
uint32_t TElevesEssai::Stats(uint32_t AEleve, TypeGenreEspace AEspace) {
  TypeStatsUtilisateurInternet stats{};
  stats.Espace = AEspace;
  stats.NumeroUtilisateur = AEleve;
  return LigneBrute(*Base().XiStatsUtilisateurInternet(), stats);
}
uint32_t TElevesEssai::Passage(uint32_t AEleve, uint32_t AAccompagnateur) {
  TypePassageInfirmerie passage{};
  passage.NumeroEleve = AEleve;
  passage.NumeroAccompagnateur = AAccompagnateur;
  return LigneBrute(*Base().XiPassageInfirmerie(), passage);
}

uint32_t TElevesEssai::Choix(uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre, uint8_t AGenreAnnee) {
  TypeRelationMatiereEleve choix{};
  choix.NumeroEleve = AEleve;
  choix.NumeroMatiere = AMatiere;
  choix.Ordre = AOrdre;
  choix.GenreAnnee = static_cast<TypeGenreAnnee>(AGenreAnnee);
  return LigneBrute(*Base().XiRelationMatiereEleve(), choix);
}

std::vector<std::string> TElevesEssai::JournalDepuis(int32_t ADebut) const {
  const std::vector<std::string>& journal = Doubles->Journal();
  return {journal.begin() + ADebut, journal.end()};
}

}  // namespace ElevesEssai
