#include "frontend/kiosk/mail_sender.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "toolkit/base/scene_singleton.h"

namespace {

constexpr const char* kAddressPattern =
    R"re(\A(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)\Z)re";

// The address pattern, compiled once; letters match in either case.
const pcre2_code* AddressPattern() {
    static const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code = [] {
        int error = 0;
        PCRE2_SIZE offset = 0;
        return std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>(
            pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kAddressPattern), PCRE2_ZERO_TERMINATED,
                          PCRE2_CASELESS, &error, &offset, nullptr),
            &pcre2_code_free);
    }();
    return code.get();
}

const std::string kNoText;

}  // namespace

bool MailSender::IsValidAddress(std::string_view text) {
    const pcre2_code* pattern = AddressPattern();
    if (!pattern) return false;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(pattern, nullptr), &pcre2_match_data_free);
    return pcre2_match(pattern, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, match.get(),
                       nullptr) >= 0;
}

MailSender* MailSender::Instance() {
    return KestradToolbox::SceneSingleton<MailSender>::Find();
}

void MailSender::Take() {
    if (!mainCanvas) mainCanvas = GetObject().GetComponentInChildren<engine::Canvas>(true);
    if (inputMail) return;
    if (engine::Canvas* canvas = mainCanvas.Get())
        inputMail = canvas->GetObject().GetComponentInChildren<InputMail>(true);
    if (InputMail* mail = inputMail.Get()) {
        mail->Take();
        // The field ends its edit right after Return: the test waits for the late step, so that an
        // invalid address can take the focus back.
        if (engine::InputField* field = mail->Input()) {
            engine::Ref<MailSender> self(*this);
            field->onSubmit.AddListener([self](const std::string&) {
                if (MailSender* sender = self.Get()) sender->submitted_ = true;
            });
        }
    }
}

void MailSender::LateUpdate() {
    if (!submitted_) return;
    submitted_ = false;
    if (Show()) Test();
}

void MailSender::Start() {
    Take();
    SetShow(false);
}

bool MailSender::Show() const {
    const engine::Canvas* canvas = mainCanvas.Get();
    return canvas && canvas->GetObject().ActiveSelf();
}

void MailSender::SetShow(bool shown) {
    Take();
    engine::Canvas* canvas = mainCanvas.Get();
    if (!canvas) return;
    canvas->GetObject().SetActive(shown);
    if (!shown) return;
    if (InputMail* mail = inputMail.Get()) {
        mail->Take();
        if (engine::InputField* field = mail->Input()) field->Focus();
    }
}

void MailSender::Test() {
    InputMail* mail = inputMail.Get();
    if (!mail) return;
    const std::string text = mail->Text();
    if (IsValidAddress(text)) {
        MailValidated.Invoke(text);
        return;
    }
    if (engine::InputField* field = mail->Input()) field->Focus();
}

InputMail* MailSender::Mail() const {
    return inputMail.Get();
}

engine::InputField* InputMail::Input() const {
    return input_.Get();
}

void InputMail::Take() {
    if (!input_) input_ = GetObject().GetComponent<engine::InputField>();
}

void InputMail::Awake() {
    Take();
}

void InputMail::Start() {
    Take();
    if (engine::InputField* field = input_.Get()) field->Focus();
}

const std::string& InputMail::Text() const {
    const engine::InputField* field = input_.Get();
    return field ? field->Text() : kNoText;
}
