#include "domain/tests/ServicesVieScolaireEssai.h"

#include <cmath>

#include "base/BaseXiTrv.h"
#include "domain/ServiceTrv_Dossier.h"
#include "domain/ServiceTrv_PassageInfirmerie.h"
#include "domain/ServiceTrv_Sanction.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_SequenceAbsence.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"

namespace ServicesVieScolaireEssai {

std::string Nombre(uint64_t AValeur) { return std::to_string(AValeur); }

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

class TServiceVieScolaireEssai : public TObjetInterfacable {
 public:
  TServiceVieScolaireEssai(TJournalServicesEssai& AJournal, TBaseXiTrv* ABase)
      : TObjetInterfacable(true), FJournal(AJournal), FBase(ABase) {}

 protected:
  void Noter(const std::string& AAppel) {
    FJournal.Appels.push_back(AAppel);
    if (FJournal.Reponse == TypeReponseServiceEssai::Exception || FJournal.Refus.count(AAppel) > 0)
      throw Exception(u"refusé");
  }
  IPtr<IResultat> ResultatTableau() {
    if (FJournal.Reponse == TypeReponseServiceEssai::ResultatErreur) return IPtr<IResultat>(new TErreur(u"refusé"));
    return IPtr<IResultat>();
  }

  TJournalServicesEssai& FJournal;
  TBaseXiTrv* FBase;
};

class TServicePassageInfirmerieEssai : public TServiceVieScolaireEssai, public IServicePassageInfirmerie {
 public:
  using TServiceVieScolaireEssai::TServiceVieScolaireEssai;
  void Supprimer(uint32_t ANumero) override { Noter("PassageInfirmerie.Supprimer " + Nombre(ANumero)); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePassageInfirmerieEssai, IServicePassageInfirmerie>(this, AIID, AObj) ||
           TServiceVieScolaireEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceCommunicationEssai : public TServiceVieScolaireEssai, public IServiceCommunication {
 public:
  using TServiceVieScolaireEssai::TServiceVieScolaireEssai;
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override {
    Noter("Communication.SupprimerToutes " + Nombre(AOption));
    return ResultatTableau();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceCommunicationEssai, IServiceCommunication>(this, AIID, AObj) ||
           TServiceVieScolaireEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceMaitreDeStageEssai : public TServiceVieScolaireEssai, public IServiceMaitreDeStage {
 public:
  using TServiceVieScolaireEssai::TServiceVieScolaireEssai;
  void ModifierDestinataireCourrier(uint32_t ANumero, bool AValeur) override {
    Noter("MaitreDeStage.ModifierDestinataireCourrier " + Nombre(ANumero) + " " + Nombre(AValeur));
  }
  void ModifierDestinataireBulletin(uint32_t ANumero, bool AValeur) override {
    Noter("MaitreDeStage.ModifierDestinataireBulletin " + Nombre(ANumero) + " " + Nombre(AValeur));
  }
  void ModifierSMSAutorise(uint32_t ANumero, bool AValeur) override {
    Noter("MaitreDeStage.ModifierSMSAutorise " + Nombre(ANumero) + " " + Nombre(AValeur));
  }
  void ModifierLoginCAS(uint32_t ANumero, const Chaine& ALoginCAS) override {
    Noter("MaitreDeStage.ModifierLoginCAS " + Nombre(ANumero) + " " + Nombre(ALoginCAS.size()));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceMaitreDeStageEssai, IServiceMaitreDeStage>(this, AIID, AObj) ||
           TServiceVieScolaireEssai::ChercherInterface(AIID, AObj);
  }
};

// Creations make the file and its element; deletions remove the file and
// its elements.
class TServiceDossierEssai : public TServiceVieScolaireEssai, public IServiceDossier {
 public:
  using TServiceVieScolaireEssai::TServiceVieScolaireEssai;
  void CreerPourElementDeGenre(TypeGenreElementDossier AGenre, uint32_t ANumeroElement, uint32_t ANumeroObjet,
                               uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override {
    Noter("Dossier.CreerPourElementDeGenre " + Nombre(AGenre) + " " + Nombre(ANumeroElement) + " " +
          Nombre(ANumeroObjet) + " " + Nombre(ANumeroProfesseur));
    TypeDossier dossier{};
    dossier.NumeroObjetDossier = ANumeroObjet;
    dossier.NumeroProfesseur = ANumeroProfesseur;
    ANumeroCree = CreerLigne(*FBase->XiDossier(), dossier);
    TypeElementDossier element{};
    element.NumeroDossier = ANumeroCree;
    element.GenreElement = AGenre;
    element.NumeroElement = ANumeroElement;
    CreerLigne(*FBase->XiElementDossier(), element);
  }
  void ModifierPublicationWeb(uint32_t ANumero, bool AEstPublie, bool AElements) override {
    Noter("Dossier.ModifierPublicationWeb " + Nombre(ANumero) + " " + Nombre(AEstPublie) + " " + Nombre(AElements));
  }
  void Supprimer(uint32_t ANumero) override {
    Noter("Dossier.Supprimer " + Nombre(ANumero));
    for (const uint32_t element : FBase->XiElementDossier()->NumerosElementsDeDossier(ANumero))
      FBase->XiElementDossier()->Supprimer(element);
    if (FBase->XiDossier()->ArticleExiste(ANumero)) FBase->XiDossier()->Supprimer(ANumero);
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableau, TypeOptionOperationTableau AOption) override {
    Noter("Dossier.SupprimerTableau " + TexteTableauEssai(ATableau) + " " + Nombre(AOption));
    return ResultatTableau();
  }
  void SupprimerDossiersComportementDePlusDUnAn() override {
    Noter("Dossier.SupprimerDossiersComportementDePlusDUnAn");
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceDossierEssai, IServiceDossier>(this, AIID, AObj) ||
           TServiceVieScolaireEssai::ChercherInterface(AIID, AObj);
  }
};

std::string Date(double ADate) { return std::to_string(ADate); }

class TServiceSanctionEssai : public TServiceVieScolaireEssai, public IServiceSanction {
 public:
  using TServiceVieScolaireEssai::TServiceVieScolaireEssai;
  void Creer(TypeSanction& ASanction, uint32_t& ANumeroCree) override {
    Noter("Sanction.Creer " + Nombre(ASanction.NumeroEleve));
    ANumeroCree = CreerLigne(*FBase->XiSanction(), ASanction);
  }
  void ModifierDateDebut(uint32_t ANumero, TDateTime ADate) override {
    Noter("Sanction.ModifierDateDebut " + Nombre(ANumero) + " " + Date(ADate));
  }
  void ModifierDateFin(uint32_t ANumero, TDateTime ADate) override {
    Noter("Sanction.ModifierDateFin " + Nombre(ANumero) + " " + Date(ADate));
  }
  void ModifierDuree(uint32_t ANumero, float ADuree, TypeGenreDureeSanction AGenre) override {
    Noter("Sanction.ModifierDuree " + Nombre(ANumero) + " " + std::to_string(ADuree) + " " + Nombre(AGenre));
  }
  void ModifierDemiJourneeDebut(uint32_t ANumero, TypeDemiJournee ADemiJournee) override {
    Noter("Sanction.ModifierDemiJourneeDebut " + Nombre(ANumero) + " " + Nombre(static_cast<uint8_t>(ADemiJournee)));
  }
  void DepersonnaliserTableau(TOpenArray<uint32_t> ATableau, TypeOptionOperationTableau AOption) override {
    Noter("Sanction.DepersonnaliserTableau " + TexteTableauEssai(ATableau) + " " + Nombre(AOption));
  }
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override {
    Noter("Sanction.SupprimerToutes " + Nombre(AOption));
    return ResultatTableau();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSanctionEssai, IServiceSanction>(this, AIID, AObj) ||
           TServiceVieScolaireEssai::ChercherInterface(AIID, AObj);
  }
};

class TServicePunitionEssai : public TServiceVieScolaireEssai, public IServicePunition {
 public:
  using TServiceVieScolaireEssai::TServiceVieScolaireEssai;
  void ModifierRetenueMultiple(uint32_t ANumero, bool AValeur) override {
    Noter("Punition.ModifierRetenueMultiple " + Nombre(ANumero) + " " + Nombre(AValeur));
  }
  void CreerSurModele(TypePunition& APunition, bool AAffecterDuree, uint32_t ANumeroProfesseur,
                      uint32_t& ANumeroCree) override {
    Noter("Punition.CreerSurModele " + Nombre(APunition.NumeroEleve) + " " + Nombre(AAffecterDuree) + " " +
          Nombre(ANumeroProfesseur));
    ANumeroCree = CreerLigne(*FBase->XiPunition(), APunition);
  }
  void ModifierNature(uint32_t ANumero, uint32_t ANature) override {
    Noter("Punition.ModifierNature " + Nombre(ANumero) + " " + Nombre(ANature));
  }
  void ModifierDateDemande(uint32_t ANumero, TDateTime ADate) override {
    Noter("Punition.ModifierDateDemande " + Nombre(ANumero) + " " + Date(ADate));
  }
  void DepersonnaliserTableau(TOpenArray<uint32_t> ATableau, TypeOptionOperationTableau AOption) override {
    Noter("Punition.DepersonnaliserTableau " + TexteTableauEssai(ATableau) + " " + Nombre(AOption));
  }
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override {
    Noter("Punition.SupprimerToutes " + Nombre(AOption));
    return ResultatTableau();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePunitionEssai, IServicePunition>(this, AIID, AObj) ||
           TServiceVieScolaireEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceProgrammationPunitionEssai : public TServiceVieScolaireEssai, public IServiceProgrammationPunition {
 public:
  using TServiceVieScolaireEssai::TServiceVieScolaireEssai;
  void CreerSurModele(TypeProgrammationPunition& AProgrammation, uint32_t& ANumeroCree) override {
    Noter("ProgrammationPunition.CreerSurModele " + Nombre(AProgrammation.NumeroPunition));
    ANumeroCree = CreerLigne(*FBase->XiProgrammationPunition(), AProgrammation);
  }
  void ModifierDureeExecution(uint32_t ANumero, const TypeDuree&) override {
    Noter("ProgrammationPunition.ModifierDureeExecution " + Nombre(ANumero));
  }
  void Supprimer(uint32_t ANumero) override { Noter("ProgrammationPunition.Supprimer " + Nombre(ANumero)); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceProgrammationPunitionEssai, IServiceProgrammationPunition>(this, AIID, AObj) ||
           TServiceVieScolaireEssai::ChercherInterface(AIID, AObj);
  }
};

// Creations make the sequence; SupprimerToutes empties the table.
class TServiceSequenceAbsenceEssai : public TServiceVieScolaireEssai, public IServiceSequenceAbsence {
 public:
  using TServiceVieScolaireEssai::TServiceVieScolaireEssai;
  void CreerSurModele(TypeSequenceAbsence& ASequence, uint32_t& ANumeroCree) override {
    Noter("SequenceAbsence.CreerSurModele " + Texte(ASequence.CodeSequence));
    ANumeroCree = CreerLigne(*FBase->XiSequenceAbsence(), ASequence);
  }
  void Creer(const Chaine& ACode, const Chaine& AHeureD, const Chaine& AHeureF, TypeGenreSequence AGenre,
             uint32_t& ANumeroCree) override {
    Noter("SequenceAbsence.Creer " + Texte(ACode) + " " + Texte(AHeureD) + " " + Texte(AHeureF) + " " + Nombre(AGenre));
    TypeSequenceAbsence sequence{};
    sequence.CodeSequence = ACode;
    sequence.ChaineHeureDebut = AHeureD;
    sequence.ChaineHeureFin = AHeureF;
    sequence.GenreSequence = AGenre;
    ANumeroCree = CreerLigne(*FBase->XiSequenceAbsence(), sequence);
  }
  void Supprimer(uint32_t ANumero) override { Noter("SequenceAbsence.Supprimer " + Nombre(ANumero)); }
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override {
    Noter("SequenceAbsence.SupprimerToutes " + Nombre(AOption));
    std::vector<uint32_t> numeros;
    for (const uint32_t numero : *FBase->XiSequenceAbsence()) numeros.push_back(numero);
    for (const uint32_t numero : numeros) FBase->XiSequenceAbsence()->Supprimer(numero);
    return ResultatTableau();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSequenceAbsenceEssai, IServiceSequenceAbsence>(this, AIID, AObj) ||
           TServiceVieScolaireEssai::ChercherInterface(AIID, AObj);
  }
};

template <class I>
void Inscrire(TListeProxiesServicesInvocables& AListe, I* AService) {
  const IPtr<IInterface> garde(AService);
  AListe.RecenserProxy(I::IID, AService);
}

}  // namespace ServicesVieScolaireEssai

TServicesVieScolaireEssai::TServicesVieScolaireEssai(TBaseXiTrv* ABase) : FBase(ABase) {
  namespace E = ServicesVieScolaireEssai;
  E::Inscrire<IServicePassageInfirmerie>(Liste, new E::TServicePassageInfirmerieEssai(Journal, ABase));
  E::Inscrire<IServiceMaitreDeStage>(Liste, new E::TServiceMaitreDeStageEssai(Journal, ABase));
  E::Inscrire<IServiceDossier>(Liste, new E::TServiceDossierEssai(Journal, ABase));
  E::Inscrire<IServiceSanction>(Liste, new E::TServiceSanctionEssai(Journal, ABase));
  E::Inscrire<IServicePunition>(Liste, new E::TServicePunitionEssai(Journal, ABase));
  E::Inscrire<IServiceProgrammationPunition>(Liste, new E::TServiceProgrammationPunitionEssai(Journal, ABase));
  E::Inscrire<IServiceSequenceAbsence>(Liste, new E::TServiceSequenceAbsenceEssai(Journal, ABase));
  E::Inscrire<IServiceCommunication>(Liste, new E::TServiceCommunicationEssai(Journal, ABase));
  FBase->SetServices(&Liste);
}

TServicesVieScolaireEssai::~TServicesVieScolaireEssai() { FBase->SetServices(nullptr); }
