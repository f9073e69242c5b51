/*
 * Sets up the inherited search dialog for customers and adds two optional ways out of it besides
 * picking a row. The constructor flags decide which extra buttons exist and which form "New
 * Customer" opens. The custom buttons come back through CustomButtonClicked, and each path that
 * yields a customer ends in CloseWithSelection with a key and a name, so the opener reads the
 * outcome the same way as a picked row.
 */
#include "app/shell/search/CustomerSearchDialog.h"

#include "app/shell/setup/CustomerDialog.h"
#include "gui/controls/kelMultipleInputDialog.h"
#include "gui/platform/kelApplication.h"
#include "records/Customer.h"

CustomerSearchDialog::CustomerSearchDialog(int32_t newCustomer, int32_t walkIn, int32_t shortForm,
                                           int32_t longForm)
    : newCustomerFlag(newCustomer), walkInFlag(walkIn), shortFormFlag(shortForm), longFormFlag(longForm) {
    setTitle(u"Customer Selection");
    SetSearchTable(u"customer", u"Name", 1);
    SetResultFields(u"keluid", u"name");
    AddSearchColumn(u"FirstName", u"First<br>Name", 150, 1);
    AddSearchColumn(u"LastName", u"Last<br>Name", 150, 1);
    AddSearchColumn(u"AddressLine1", u"Address", 200, 1);
    AddSearchColumn(u"Telephone", u"Telephone", 100, 1);
    AddFilterField(u"firstname", u"First Name");
    AddFilterField(u"lastname", u"Last Name");
    AddFilterField(u"Telephone", u"Telephone");
    AddFilterField(u"email", u"Email");
    AddFilterField(u"DateOfBirth", u"DOB - YYYYMMDD");
    SetDefaultFilterField(u"lastname");
    if (newCustomerFlag) AddCustomButton(u"New Customer", u"NewCustomer");
    if (walkInFlag) AddCustomButton(u"Walk-in Customer", u"WalkinCustomer");
    // The dialog listens to its own buttons; without this CustomButtonClicked would not be
    // registered for them.
    SetCustomButtonListener(this);
}

void CustomerSearchDialog::CustomButtonClicked(const kelString& key) {
    if (key.equalsIgnoreCase(u"NewCustomer")) {
        // The short form wins when both form flags are set, and with neither the full customer
        // dialog opens. The keys compared here have to match those given to AddCustomButton.
        if (shortFormFlag)
            AddWithForm(0);
        else if (longFormFlag)
            AddWithForm(1);
        else
            AddWithCustomerDialog();
    } else if (key.equalsIgnoreCase(u"WalkinCustomer")) {
        kelString walkIn;
        kelApplication::getWalkInCustomerKey(walkIn);
        CloseWithSelection(1, walkIn, u"Walk-in Customer");
    }
}

void CustomerSearchDialog::AddWithForm(int32_t longForm) {
    kelMultipleInputDialog form;
    form.setTitle(u"Adding a new Customer");
    form.addField(u"First Name:", kelString(), 1, -1);
    form.addField(u"Last Name:", kelString(), 1, -1);
    if (longForm) {
        form.addField(u"Street Address:", kelString(), 1, -1);
        form.addField(u"City/State/Zipcode:", kelString(), 1, -1);
    }
    // Required to be in this place for both forms, since values are read back by position: index 2
    // in the short form, index 4 in the long one, after the two address lines.
    form.addField(u"Telephone:", kelString(), longForm ? 1 : 0, -1);
    form.doModal(this);
    if (!form.isAccepted()) return;
    Customer customer;
    form.getValue(customer.FirstName, 0);
    form.getValue(customer.LastName, 1);
    if (longForm) {
        form.getValue(customer.AddressLine1, 2);
        form.getValue(customer.AddressLine2, 3);
        form.getValue(customer.Telephone, 4);
    } else {
        form.getValue(customer.Telephone, 2);
    }
    kelString error;
    // A refused save returns without closing the picker, so the user can still search or try
    // again.
    if (!customer.Save(error)) {
        showError(error, u"Error adding the new customer");
        return;
    }
    // Nothing in this method assigns keluid or Name, so both are read only after Save has
    // succeeded.
    CloseWithSelection(1, customer.keluid, customer.Name);
}

void CustomerSearchDialog::AddWithCustomerDialog() {
    CustomerDialog dialog(0, 1, 0);
    dialog.doModal(this);
    kelString key, name;
    // A save hands back the first and last name joined by a space.
    if (dialog.GetResult() != 1 || !dialog.GetSelection(key, name)) return;
    CloseWithSelection(1, key, name);
}
